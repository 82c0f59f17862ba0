// Builds records from arbitrary bytes and numbers and writes them: every written text must be
// JSON that reads back into the values written (strings up to their first NUL character).

#include "FuzzCheck.h"
#include "KVAppItem.h"
#include "KVTracedItem.h"
#include "KVTracedItemAction.h"
#include "KVUserTracedItem.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <rapidjson/document.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// The copy through the C string stops at the first NUL: the three bytes a, NUL, b come back as
// "a". The checks below use it for the value a reader should see.
std::string upToNul(const std::string& text) {
    return std::string(text.c_str());
}

// The parser's default (fast) number reading can miss the written double by a few units in the
// last place.
bool isCloseTo(double read, double written) {
    const double error = std::fabs(read - written);
    // The first bound is relative: a written 1.0 may be off by about 8.9e-16. Near zero that
    // product rounds away to nothing, so the second bound still allows four of the smallest double
    // steps. Both arguments must be finite, because infinity minus infinity is NaN and fails both
    // comparisons.
    return error <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(written) ||
           error <= 4 * std::numeric_limits<double>::denorm_min();
}

std::string withIconScheme(const std::string& url) {
    return url.size() > 2 && url[0] == '/' && url[1] == '/' ? "http:" + url : url;
}

void writeMoreItem(FuzzedDataProvider& input) {
    kavuna::AppMoreItem item;
    item.setPackage(input.ConsumeRandomLengthString(64));
    item.setStoreURL(input.ConsumeRandomLengthString(64));
    item.setImageURL(input.ConsumeRandomLengthString(64));
    item.setName(input.ConsumeRandomLengthString(64));
    const std::string text = item.serialize();
    FUZZ_CHECK(!text.empty());
    kavuna::AppMoreItem read;
    FUZZ_CHECK(read.deserialize(text));
    FUZZ_CHECK(read.getPackage() == upToNul(item.getPackage()));
    FUZZ_CHECK(read.getStoreURL() == upToNul(item.getStoreURL()));
    // The NUL cut must come before the scheme: "//", NUL, "x" is cut to "//", which gets no
    // scheme, although the uncut string is long enough for one.
    FUZZ_CHECK(read.getImageURL() == withIconScheme(upToNul(item.getImageURL())));
    FUZZ_CHECK(read.getName() == upToNul(item.getName()));
}

void writeStickeeItem(FuzzedDataProvider& input) {
    kavuna::AppStickeeItem item;
    item.setPackage(input.ConsumeRandomLengthString(32));
    item.setStickeeFrames(input.ConsumeIntegral<std::uint32_t>());
    item.setStickeeSpeed(input.ConsumeFloatingPoint<float>());
    const std::string text = item.serialize();
    // The speed is scaled by 1000 in float, so a finite speed can fail too: 1e36 becomes 1e39,
    // beyond the float maximum of about 3.4e38, and the text must then be empty.
    FUZZ_CHECK(text.empty() == !std::isfinite(item.getStickeeSpeed() * 1000.0f));
    if (!text.empty()) {
        kavuna::AppStickeeItem read;
        FUZZ_CHECK(read.deserialize(text));
        FUZZ_CHECK(read.getStickeeFrames() == item.getStickeeFrames());
    }
}

// Runs the same round trip for the show and the click record, which share these setters. Mode and
// device id are written but not compared after reading.
template <typename Single> void writeSingle(FuzzedDataProvider& input) {
    Single single;
    single.setMode(static_cast<kavuna::Mode>(input.ConsumeIntegralInRange<int>(-1, 7)));
    single.setDeviceId(input.ConsumeRandomLengthString(32));
    single.setTargetPackage(input.ConsumeRandomLengthString(32));
    single.setTime(input.ConsumeFloatingPoint<double>());
    single.setMethod(input.ConsumeFloatingPoint<float>());
    single.setFrame(static_cast<kavuna::FrameType>(input.ConsumeIntegral<int>()));
    const std::string text = single.serialize();
    // JSON has no form for infinity or NaN, so one such number must make the whole text empty.
    const bool finite = std::isfinite(single.getTime()) && std::isfinite(single.getMethod());
    FUZZ_CHECK(text.empty() == !finite);
    if (!finite) {
        return;
    }
    Single read;
    FUZZ_CHECK(read.deserialize(text));
    FUZZ_CHECK(isCloseTo(read.getTime(), single.getTime()));
    FUZZ_CHECK(isCloseTo(read.getMethod(), single.getMethod()));
    // The frame was cast from an arbitrary int and must come back exactly, with no tolerance.
    FUZZ_CHECK(read.getFrame() == single.getFrame());
    FUZZ_CHECK(read.getTargetPackage() == upToNul(single.getTargetPackage()));
}

void writeBodies(FuzzedDataProvider& input) {
    kavuna::TracedItemScreenStart screen;
    screen.setDeviceId(input.ConsumeRandomLengthString(32));
    screen.setCountry(input.ConsumeRandomLengthString(8));
    screen.setDeviceWidth(input.ConsumeIntegral<int>());
    screen.setDirection(static_cast<kavuna::DeviceDirection>(input.ConsumeIntegralInRange<int>(-1, 3)));
    screen.setDeviceType(static_cast<kavuna::DeviceType>(input.ConsumeIntegralInRange<int>(-1, 5)));
    const std::string text = screen.serialize();
    rapidjson::Document document;
    document.Parse(text.c_str());
    // rapidjson keeps repeated keys as separate members, so the count catches a doubled field as
    // well as a lost one. This check also has to precede the lookups below, which need an object.
    FUZZ_CHECK(document.IsObject() && document.MemberCount() == 11);
    FUZZ_CHECK(document["device_id"].GetString() == upToNul(screen.getDeviceId()));
    FUZZ_CHECK(document["device_width"].GetInt() == screen.getDeviceWidth());

    kavuna::TracedItemMore more;
    more.setLanguage(static_cast<kavuna::Language>(input.ConsumeIntegral<int>()));
    more.setPackage(input.ConsumeRandomLengthString(32));
    // Parse replaces the former tree and copies its strings, so the temporary text may go away
    // after this statement.
    document.Parse(more.serialize().c_str());
    FUZZ_CHECK(document.IsObject() && document.MemberCount() == 4);
}

void writeAdEvents(FuzzedDataProvider& input) {
    kavuna::UserTracedItem upload;
    upload.setDeviceId(input.ConsumeRandomLengthString(32));
    const int count = input.ConsumeIntegralInRange<int>(0, 4);
    for (int i = 0; i < count; ++i) {
        kavuna::UserTracedItemAd ad;
        ad.setAdCountType(input.ConsumeRandomLengthString(16));
        ad.setTime(input.ConsumeIntegral<int>());
        ad.setCount(input.ConsumeIntegral<int>());
        const std::string text = ad.serialize();
        kavuna::UserTracedItemAd read;
        FUZZ_CHECK(read.deserialize(text));
        FUZZ_CHECK(read.getTime() == ad.getTime() && read.getCount() == ad.getCount());
        FUZZ_CHECK(read.getDescription() == ad.getDescription());
        upload.pushAd(ad);
    }
    // With a count of 0 the upload holds no events and must still give a text.
    FUZZ_CHECK(!upload.serialize().empty());
}

} // namespace

// One provider feeds the writers in turn, so changing their order, or how much one consumes,
// changes what a saved input means to those after it. When the bytes run out, strings come back
// empty and integers take the lowest value of their range, so even an empty input runs every
// writer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    writeMoreItem(input);
    writeStickeeItem(input);
    writeSingle<kavuna::TracedItemShowSingle>(input);
    writeSingle<kavuna::TracedItemClickSingle>(input);
    writeBodies(input);
    writeAdEvents(input);
    return 0;
}
