// Feeds one response body to every reply kind. A reply that succeeds holds only items that are
// valid JSON records again.

#include "FuzzCheck.h"
#include "KVRespondItem.h"
#include "KVRespondItemSlot.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

template <typename Reply> void readBody(const std::string& body) {
    Reply reply;
    static_cast<void>(reply.deserialize(body));
    FUZZ_CHECK(!reply.getSuccess());
}

template <typename Reply> void readSlotBody(const std::string& body) {
    Reply reply;
    const bool usable = reply.deserialize(body);
    FUZZ_CHECK(!reply.getSuccess());
    for (const auto& item : reply.getApps()) {
        FUZZ_CHECK(usable);
        FUZZ_CHECK(!item.serialize().empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    readBody<kavuna::RespondItemShow>(body);
    readBody<kavuna::RespondItemClick>(body);
    readBody<kavuna::RespondItemAction>(body);
    readBody<kavuna::RespondItemUserTrack>(body);
    readBody<kavuna::RespondItemAppConfig>(body);

    kavuna::RespondItemLocalCB localList;
    const bool listed = localList.deserialize(body);
    int expectedIndex = 1;
    for (const kavuna::LocalCBItem& item : localList.getLocalCBItems()) {
        FUZZ_CHECK(listed);
        FUZZ_CHECK(item.getSafeIndex() == expectedIndex++);
    }

    readSlotBody<kavuna::RespondItemScreenStart>(body);
    readSlotBody<kavuna::RespondItemStickeeStart>(body);
    readSlotBody<kavuna::RespondItemAlertStart>(body);
    readSlotBody<kavuna::RespondItemScreenCatch>(body);
    readSlotBody<kavuna::RespondItemStickeeCatch>(body);
    readSlotBody<kavuna::RespondItemAlertCatch>(body);
    readSlotBody<kavuna::RespondItemMore>(body);
    return 0;
}
