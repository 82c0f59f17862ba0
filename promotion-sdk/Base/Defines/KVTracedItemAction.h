#pragma once

#include "KVRecordJson.h"
#include "KVSerialize.h"
#include "KVTypes.h"

#include <string>
#include <vector>

namespace kavuna {

// The fields and JSON form shared by the show record and the click record: one promoted app shown
// to the player or clicked. The request cycle fills a record, the tracking store keeps its
// serialize() text as a row and rebuilds it with deserialize() for the upload.
//
// Layout, compact JSON with exactly these ten keys in this order:
//   {"device_id":s,"device_type":s,"package":s,"target_package":s,"country":s,
//    "time":double,"method":double,"frame":int,"platform":s,"mode":s}
// device_type, platform and mode are the enumerations' texts; time is in seconds with a fraction,
// method (minutes) is the float widened to double. TracedId never reaches the JSON.
//
// Reading takes "mode" first, then the other keys in the order above; the first lookup that fails
// ends the read, the keys before it keep their new values. Unknown texts read as the enumeration's
// fallback (Mode 2, DeviceType 0, Platform 0).
class TracedItemSingle : public Serializable {
public:
    virtual Mode getMode() const { return mode_; }
    virtual void setMode(Mode value) { mode_ = value; }
    virtual int getTracedId() const { return tracedId_; }
    virtual void setTracedId(int value) { tracedId_ = value; }
    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& value) { deviceId_ = value; }
    virtual DeviceType getDeviceType() const { return deviceType_; }
    virtual void setDeviceType(DeviceType value) { deviceType_ = value; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& value) { package_ = value; }
    virtual const std::string& getTargetPackage() const { return targetPackage_; }
    virtual void setTargetPackage(const std::string& value) { targetPackage_ = value; }
    virtual const std::string& getCountry() const { return country_; }
    virtual void setCountry(const std::string& value) { country_ = value; }
    virtual double getTime() const { return time_; }
    virtual void setTime(double value) { time_ = value; }
    virtual float getMethod() const { return method_; }
    virtual void setMethod(float value) { method_ = value; }
    virtual FrameType getFrame() const { return frame_; }
    virtual void setFrame(FrameType value) { frame_ = value; }
    virtual Platform getPlatform() const { return platform_; }
    virtual void setPlatform(Platform value) { platform_ = value; }

    // Writes the record's object into an open writer; true when every step succeeded (false for
    // a Time or Method that is not finite).
    bool write(JsonWriter& writer) const;

protected:
    TracedItemSingle() = default;
    TracedItemSingle(const TracedItemSingle&) = default;
    TracedItemSingle(TracedItemSingle&&) = default;
    TracedItemSingle& operator=(const TracedItemSingle&) = default;
    TracedItemSingle& operator=(TracedItemSingle&&) = default;
    ~TracedItemSingle() = default;

    std::string serializeAs(const char* className) const;
    bool deserializeAs(const std::string& text, const char* className);

private:
    Mode mode_ = static_cast<Mode>(0);
    int tracedId_ = 0;
    std::string deviceId_;
    DeviceType deviceType_ = static_cast<DeviceType>(0);
    std::string package_;
    std::string targetPackage_;
    std::string country_;
    double time_ = 0.0;
    float method_ = 0.0f;
    FrameType frame_ = static_cast<FrameType>(0);
    Platform platform_ = static_cast<Platform>(0);
};

// A promoted app shown to the player.
class TracedItemShowSingle final : public TracedItemSingle {
public:
    TracedItemShowSingle() = default;
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;
};

// A promoted app clicked by the player.
class TracedItemClickSingle final : public TracedItemSingle {
public:
    TracedItemClickSingle() = default;
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;
};

// Several show records: a JSON array of their objects, in vector order ([] when empty).
class TracedItemShowGroup final : public Serializable {
public:
    TracedItemShowGroup() = default;
    std::string serialize() const override;

    virtual const std::vector<TracedItemShowSingle>& getItems() const { return items_; }
    virtual void setItems(const std::vector<TracedItemShowSingle>& value) { items_ = value; }

private:
    std::vector<TracedItemShowSingle> items_;
};

// Several click records: a JSON array of their objects, in vector order ([] when empty).
class TracedItemClickGroup final : public Serializable {
public:
    TracedItemClickGroup() = default;
    std::string serialize() const override;

    virtual const std::vector<TracedItemClickSingle>& getItems() const { return items_; }
    virtual void setItems(const std::vector<TracedItemClickSingle>& value) { items_ = value; }

private:
    std::vector<TracedItemClickSingle> items_;
};

// The body of the "app/action" upload: {"show":[...],"click":[...]}, both keys always written.
class TracedItemActionGroup final : public Serializable {
public:
    TracedItemActionGroup() = default;
    std::string serialize() const override;

    virtual const std::vector<TracedItemShowSingle>& getShowItems() const { return showItems_; }
    virtual void setShowItems(const std::vector<TracedItemShowSingle>& value) { showItems_ = value; }
    virtual const std::vector<TracedItemClickSingle>& getClickItems() const { return clickItems_; }
    virtual void setClickItems(const std::vector<TracedItemClickSingle>& value) { clickItems_ = value; }

private:
    std::vector<TracedItemShowSingle> showItems_;
    std::vector<TracedItemClickSingle> clickItems_;
};

} // namespace kavuna
