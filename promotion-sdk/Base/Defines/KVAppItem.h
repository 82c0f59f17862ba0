#pragma once

#include "KVSerialize.h"
#include "KVTypes.h"

#include <cstdint>
#include <string>

namespace kavuna {

// The promoted-app items of the four promotion slots: one app to promote, as the promotion server
// lists it in the "apps" array of a slot reply. Each item reads only the app's own members from
// its element; the reply copies its slot-wide settings (frame, start delay, close button, store
// jump action) into every kept item, and the request cycle gives each item its tag. An item is
// valid (converts to true) when its package is not empty; a slot with nothing to show answers with
// a default-constructed item.
//
// Element layouts (serialize() writes exactly these keys in this order; deserialize() reads them):
//   AppScreenItem   {"package":s,"store_url":s,"screen_url":s}
//   AppStickeeItem  {"package":s,"store_url":s,"stickee_url":s,"stickee_frame":i,"stickee_speed":i}
//                   stickee_speed is the speed in thousandths (1500 is 1.5)
//   AppAlertItem    {"package":s,"store_url":s,"icon_url":s,"name":s,"popup_desc":s}
//   AppMoreItem     {"package":s,"store_url":s,"icon_url":s,"name":s}
// An icon link that begins with "//" (and is longer than that) is read with "http:" in front; an
// empty popup text is read as the localised "alert_description" text.

// The fields every item starts with, in this order, and the test that tells an item from none.
class PromotedAppItem : public Serializable {
public:
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& value) { package_ = value; }
    virtual const std::string& getImageURL() const { return imageURL_; }
    virtual void setImageURL(const std::string& value) { imageURL_ = value; }
    virtual const std::string& getStoreURL() const { return storeURL_; }
    virtual void setStoreURL(const std::string& value) { storeURL_ = value; }

    explicit operator bool() const { return !package_.empty(); }

protected:
    // Only the item kinds are made, copied and destroyed; an item is held by value.
    PromotedAppItem() = default;
    PromotedAppItem(const PromotedAppItem&) = default;
    PromotedAppItem(PromotedAppItem&&) = default;
    PromotedAppItem& operator=(const PromotedAppItem&) = default;
    PromotedAppItem& operator=(PromotedAppItem&&) = default;
    ~PromotedAppItem() = default;

private:
    std::string package_;
    std::string imageURL_;
    std::string storeURL_;
};

// The full-screen interstitial's item.
class AppScreenItem final : public PromotedAppItem {
public:
    AppScreenItem() = default;

    std::string serialize() const override;
    // Needs "package", "store_url" and "screen_url" as strings; the first that fails ends the read.
    bool deserialize(const std::string& text) override;

    virtual FrameType getFrame() const { return frame_; }
    virtual void setFrame(FrameType value) { frame_ = value; }
    // The picture on the device, from the screen picture downloader; "" when it is not there.
    virtual std::string getLocalImagePath() const;
    virtual std::uint32_t getTag() const { return tag_; }
    virtual void setTag(std::uint32_t value) { tag_ = value; }
    virtual float getStartFullDelayTime() const { return startFullDelayTime_; }
    virtual void setStartFullDelayTime(float value) { startFullDelayTime_ = value; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction value) { storeJumpAction_ = value; }

    static std::string description() { return "AppScreenItem"; }

private:
    FrameType frame_ = static_cast<FrameType>(0);
    std::uint32_t tag_ = 0;
    float startFullDelayTime_ = 0.0f;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
};

// The banner's item.
class AppStickeeItem final : public PromotedAppItem {
public:
    AppStickeeItem() = default;

    // Fails ("Serialize Error", "") when the speed is not finite; a speed whose thousandths lie
    // outside the int range is written as the nearest int.
    std::string serialize() const override;
    // Needs "package", "store_url", "stickee_url" as strings and "stickee_frame", "stickee_speed"
    // as ints; the first that fails ends the read.
    bool deserialize(const std::string& text) override;

    virtual bool getShowClose() const { return showClose_; }
    virtual void setShowClose(bool value) { showClose_ = value; }
    virtual std::uint32_t getStickeeFrames() const { return stickeeFrames_; }
    virtual void setStickeeFrames(std::uint32_t value) { stickeeFrames_ = value; }
    virtual float getStickeeSpeed() const { return stickeeSpeed_; }
    virtual void setStickeeSpeed(float value) { stickeeSpeed_ = value; }
    // The picture on the device, from the banner picture downloader; "" when it is not there.
    virtual std::string getLocalImagePath() const;
    virtual std::uint32_t getTag() const { return tag_; }
    virtual void setTag(std::uint32_t value) { tag_ = value; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction value) { storeJumpAction_ = value; }

    static std::string description() { return "AppStickeeItem"; }

private:
    bool showClose_ = false;
    std::uint32_t stickeeFrames_ = 0;
    float stickeeSpeed_ = 0.0f;
    std::uint32_t tag_ = 0;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
};

// The popup's item; the game may also show it as a banner (UsingInBanner).
class AppAlertItem final : public PromotedAppItem {
public:
    AppAlertItem() = default;

    std::string serialize() const override;
    // Needs "package", "store_url", "name" and "popup_desc" as strings; "icon_url" is read on its
    // own: when it fails it is reported, ImageURL keeps its value and the read goes on.
    bool deserialize(const std::string& text) override;

    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& value) { name_ = value; }
    virtual const std::string& getDescription() const { return description_; }
    virtual void setDescription(const std::string& value) { description_ = value; }
    virtual std::uint32_t getTag() const { return tag_; }
    virtual void setTag(std::uint32_t value) { tag_ = value; }
    virtual std::uint32_t getUsingInBanner() const { return usingInBanner_; }
    virtual void setUsingInBanner(std::uint32_t value) { usingInBanner_ = value; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction value) { storeJumpAction_ = value; }

    static std::string description() { return "AppAlertItem"; }

private:
    std::string name_;
    std::string description_;
    std::uint32_t tag_ = 0;
    std::uint32_t usingInBanner_ = 0;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
};

// An entry of the more-games list.
class AppMoreItem final : public PromotedAppItem {
public:
    AppMoreItem() = default;

    std::string serialize() const override;
    // Needs "package", "store_url" and "name" as strings; "icon_url" is read on its own as for the
    // alert item.
    bool deserialize(const std::string& text) override;

    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& value) { name_ = value; }
    virtual std::uint32_t getTag() const { return tag_; }
    virtual void setTag(std::uint32_t value) { tag_ = value; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction value) { storeJumpAction_ = value; }

private:
    std::string name_;
    std::uint32_t tag_ = 0;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
};

} // namespace kavuna
