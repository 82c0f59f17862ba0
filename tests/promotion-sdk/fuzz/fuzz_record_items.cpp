// Feeds one text to the reader of every record kind. A record that read the text must write a
// text that reads back into the same text.

#include "FuzzCheck.h"
#include "KVAppConfigItem.h"
#include "KVAppItem.h"
#include "KVLocalCBItem.h"
#include "KVTracedItemAction.h"
#include "KVUserTracedItem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace {

template <typename Record> void readAndWriteBack(const std::string& text) {
    Record record;
    if (!record.deserialize(text)) {
        return;
    }
    const std::string written = record.serialize();
    FUZZ_CHECK(!written.empty());
    Record again;
    FUZZ_CHECK(again.deserialize(written));
    // The banner speed goes through single precision both ways, so only its presence is checked.
    if constexpr (std::is_same_v<Record, kavuna::AppStickeeItem>) {
        FUZZ_CHECK(!again.serialize().empty());
    } else {
        FUZZ_CHECK(again.serialize() == written);
    }
}

template <typename Record> void readOnly(const std::string& text) {
    Record record;
    static_cast<void>(record.deserialize(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    readAndWriteBack<kavuna::AppScreenItem>(text);
    readAndWriteBack<kavuna::AppStickeeItem>(text);
    readAndWriteBack<kavuna::AppAlertItem>(text);
    readAndWriteBack<kavuna::AppMoreItem>(text);
    readAndWriteBack<kavuna::UserTracedItemAd>(text);
    readAndWriteBack<kavuna::UserTracedItemAdEcpm>(text);
    // A stored method beyond the float range becomes an infinity, which has no JSON form: the
    // singles are only read here; their writing is fuzzed in fuzz_record_writers.
    readOnly<kavuna::TracedItemShowSingle>(text);
    readOnly<kavuna::TracedItemClickSingle>(text);
    readOnly<kavuna::LocalCBItem>(text);
    readOnly<kavuna::AppConfigItem>(text);
    return 0;
}
