#include "KVLocalization.h"

#include "KVJavaCall.h"

namespace kavuna {

std::string Localization::getLocalizedString(const std::string& key) {
    JavaStaticCall call("com/tamble/veskogameshow/KVHelper", "getLocalizedString",
                        "(Ljava/lang/String;)Ljava/lang/String;");
    return call.callString("", call.string(key));
}

} // namespace kavuna
