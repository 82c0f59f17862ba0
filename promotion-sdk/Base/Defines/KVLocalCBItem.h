#pragma once

#include "KVSerialize.h"

#include <string>

namespace kavuna {

// One entry of the local cross-promotion list, an app the game may show in its own interstitial.
// The list arrives from the configuration store as a JSON array (cached as "ccbconfig.json"); only
// ever read. The list reply numbers the kept items (SafeIndex) and the local-list manager tags them
// and ranks them (Tag, Weight).
//
// Element layout (members in any order, all required):
//   {"id":int,"name":string,"description":string,"weight":int,
//    "bundleId":string,"imageURL":string,"storeURL":string}
class LocalCBItem final : public Serializable {
public:
    LocalCBItem() = default;

    // Reads the element's members in the order above; the first that fails ends the read (the
    // members before it keep their new values). Tag and SafeIndex are never read.
    bool deserialize(const std::string& text) override;

    virtual int getTag() const { return tag_; }
    virtual void setTag(int value) { tag_ = value; }
    virtual int getTheId() const { return theId_; }
    virtual void setTheId(int value) { theId_ = value; }
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& value) { name_ = value; }
    virtual const std::string& getDescription() const { return description_; }
    virtual void setDescription(const std::string& value) { description_ = value; }
    virtual int getWeight() const { return weight_; }
    virtual void setWeight(int value) { weight_ = value; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& value) { package_ = value; }
    virtual const std::string& getImageURL() const { return imageURL_; }
    virtual void setImageURL(const std::string& value) { imageURL_ = value; }
    virtual const std::string& getStoreURL() const { return storeURL_; }
    virtual void setStoreURL(const std::string& value) { storeURL_ = value; }
    // The picture on the device, from the local picture downloader; "" when it is not there.
    virtual std::string getLocalImagePath() const;
    virtual int getSafeIndex() const { return safeIndex_; }
    virtual void setSafeIndex(int value) { safeIndex_ = value; }

    // Whether the game may show the item now: its id is not -1, its picture is on the device, and
    // the local-list manager reports the app neither installed nor shown since the last reshuffle
    // (tested in that order). Never fails; false until the manager has installed its check.
    bool isAvailable() const;
    explicit operator bool() const { return isAvailable(); }

    // The manager's preference: higher weight first, then lower id, then lower safe index.
    bool operator<(const LocalCBItem& other) const;

    static std::string description() { return "LocalCBItem"; }

private:
    int tag_ = 0;
    int theId_ = -1;
    std::string name_;
    std::string description_;
    int weight_ = 0;
    std::string package_;
    std::string imageURL_;
    std::string storeURL_;
    int safeIndex_ = 0;
};

} // namespace kavuna
