#pragma once

#include <string>

// The alert slot's current item as the game shows it in its popup or banner: a plain copy that
// VeskoGameShow::getVeskoAlertData fills. Empty strings and tag 0 when there is no alert item.
struct VeskoAlertData {
    int tag = 0;
    std::string package;
    std::string imageURL;
    std::string storeURL;
    std::string name;
    std::string description;
};
