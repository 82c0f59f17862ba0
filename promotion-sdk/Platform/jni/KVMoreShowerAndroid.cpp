#include "KVMoreShowerAndroid.h"

#include "KVJavaCall.h"

namespace kavuna {

namespace {

constexpr const char* kMoreShowerClass = "com/tamble/veskogameshow/KVMoreShower";

} // namespace

MoreShower* MoreShower::getInstance() {
    static MoreShowerAndroid view;
    return &view;
}

void MoreShowerAndroid::show() {
    if (getAppMoreItems().empty()) {
        return;
    }
    JavaStaticCall call(kMoreShowerClass, "show", "()V");
    call.callVoid();
}

void MoreShowerAndroid::setAppMoreItems(const std::vector<AppMoreItem>& items) {
    MoreShower::setAppMoreItems(items);
    std::vector<std::string> packages;
    std::vector<std::string> imageURLs;
    std::vector<std::string> storeURLs;
    std::vector<std::string> names;
    std::vector<int> tags;
    for (const AppMoreItem& item : items) {
        packages.push_back(item.getPackage());
        imageURLs.push_back(item.getImageURL());
        storeURLs.push_back(item.getStoreURL());
        names.push_back(item.getName());
        tags.push_back(static_cast<int>(item.getTag()));
    }
    JavaStaticCall call(kMoreShowerClass, "setAppMoreItemsByList",
                        "([Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;[I)V");
    call.callVoid(call.stringArray(packages), call.stringArray(imageURLs), call.stringArray(storeURLs),
                  call.stringArray(names), call.intArray(tags));
}

} // namespace kavuna
