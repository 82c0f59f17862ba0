#pragma once

#include "KVSerialize.h"
#include "KVTypes.h"

#include <string>

namespace kavuna {

// The bodies of the slot requests: the request cycle fills one through its setters, the sender
// posts its serialize() text. Bodies are only ever written. Every key is always present; the slot
// is not a field but the constant "mode" of the class.
//
// Bodies, compact JSON, keys in this order (s string, b true/false, i int; enumerations as text):
//   TracedItemInit          {"device_id":s}
//   TracedItemScreenStart   {"device_id":s,"device_type":s,"package":s,"country":s,"first_start":b,
//                            "platform":s,"mode":"screen","device_width":i,"device_height":i,
//                            "dir":s,"s3_conf":b}
//   TracedItemStickeeStart  {"device_id":s,"device_type":s,"package":s,"country":s,"first_start":b,
//                            "platform":s,"mode":"stickee"}
//   TracedItemAlertStart    {"device_id":s,"device_type":s,"package":s,"country":s,"first_start":b,
//                            "platform":s,"mode":"popup","lang":s}
//   TracedItemScreenCatch   {"device_id":s,"package":s,"country":s,"mode":"screen","device_width":i,
//                            "device_height":i,"dir":s,"s3_conf":b}
//   TracedItemStickeeCatch  {"device_id":s,"package":s,"country":s,"mode":"stickee"}
//   TracedItemAlertCatch    {"device_id":s,"package":s,"country":s,"mode":"popup","lang":s}
//   TracedItemMore          {"device_id":s,"package":s,"country":s,"lang":s}
// A failed write reports "Serialize Error" under the class name and gives ""; no body holds a
// floating-point value, so it does not happen in practice.

// The fields of the banner's and the popup's start bodies, in this order: the device, the game, the
// first-start flag and the store platform.
class TracedItemStartBody : public Serializable {
public:
    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& value) { deviceId_ = value; }
    virtual DeviceType getDeviceType() const { return deviceType_; }
    virtual void setDeviceType(DeviceType value) { deviceType_ = value; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& value) { package_ = value; }
    virtual const std::string& getCountry() const { return country_; }
    virtual void setCountry(const std::string& value) { country_ = value; }
    virtual bool getFirstStart() const { return firstStart_; }
    virtual void setFirstStart(bool value) { firstStart_ = value; }
    virtual Platform getPlatform() const { return platform_; }
    virtual void setPlatform(Platform value) { platform_ = value; }

protected:
    // Only the body kinds are made, copied and destroyed; a body is held by value.
    TracedItemStartBody() = default;
    TracedItemStartBody(const TracedItemStartBody&) = default;
    TracedItemStartBody(TracedItemStartBody&&) = default;
    TracedItemStartBody& operator=(const TracedItemStartBody&) = default;
    TracedItemStartBody& operator=(TracedItemStartBody&&) = default;
    ~TracedItemStartBody() = default;

private:
    std::string deviceId_;
    DeviceType deviceType_ = static_cast<DeviceType>(0);
    std::string package_;
    std::string country_;
    bool firstStart_ = false;
    Platform platform_ = static_cast<Platform>(0);
};

// The fields of the banner's and the popup's catch bodies and of the more body, in this order: the
// device and the game.
class TracedItemCatchBody : public Serializable {
public:
    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& value) { deviceId_ = value; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& value) { package_ = value; }
    virtual const std::string& getCountry() const { return country_; }
    virtual void setCountry(const std::string& value) { country_ = value; }

protected:
    TracedItemCatchBody() = default;
    TracedItemCatchBody(const TracedItemCatchBody&) = default;
    TracedItemCatchBody(TracedItemCatchBody&&) = default;
    TracedItemCatchBody& operator=(const TracedItemCatchBody&) = default;
    TracedItemCatchBody& operator=(TracedItemCatchBody&&) = default;
    ~TracedItemCatchBody() = default;

private:
    std::string deviceId_;
    std::string package_;
    std::string country_;
};

class TracedItemInit final : public Serializable {
public:
    TracedItemInit() = default;
    std::string serialize() const override;

    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& value) { deviceId_ = value; }

private:
    std::string deviceId_;
};

class TracedItemScreenStart final : public Serializable {
public:
    TracedItemScreenStart() = default;
    std::string serialize() const override;

    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& value) { deviceId_ = value; }
    virtual DeviceType getDeviceType() const { return deviceType_; }
    virtual void setDeviceType(DeviceType value) { deviceType_ = value; }
    virtual const int& getDeviceWidth() const { return deviceWidth_; }
    virtual void setDeviceWidth(const int& value) { deviceWidth_ = value; }
    virtual const int& getDeviceHeight() const { return deviceHeight_; }
    virtual void setDeviceHeight(const int& value) { deviceHeight_ = value; }
    virtual DeviceDirection getDirection() const { return direction_; }
    virtual void setDirection(DeviceDirection value) { direction_ = value; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& value) { package_ = value; }
    virtual const std::string& getCountry() const { return country_; }
    virtual void setCountry(const std::string& value) { country_ = value; }
    virtual bool getFirstStart() const { return firstStart_; }
    virtual void setFirstStart(bool value) { firstStart_ = value; }
    virtual Platform getPlatform() const { return platform_; }
    virtual void setPlatform(Platform value) { platform_ = value; }
    virtual bool getS3ConfigFirst() const { return s3ConfigFirst_; }
    virtual void setS3ConfigFirst(bool value) { s3ConfigFirst_ = value; }

private:
    std::string deviceId_;
    DeviceType deviceType_ = static_cast<DeviceType>(0);
    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
    DeviceDirection direction_ = static_cast<DeviceDirection>(0);
    std::string package_;
    std::string country_;
    bool firstStart_ = false;
    Platform platform_ = static_cast<Platform>(0);
    bool s3ConfigFirst_ = false;
};

class TracedItemStickeeStart final : public TracedItemStartBody {
public:
    TracedItemStickeeStart() = default;
    std::string serialize() const override;
};

class TracedItemAlertStart final : public TracedItemStartBody {
public:
    TracedItemAlertStart() = default;
    std::string serialize() const override;

    virtual Language getLanguage() const { return language_; }
    virtual void setLanguage(Language value) { language_ = value; }

private:
    Language language_ = static_cast<Language>(2);
};

class TracedItemScreenCatch final : public Serializable {
public:
    TracedItemScreenCatch() = default;
    std::string serialize() const override;

    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& value) { deviceId_ = value; }
    virtual const int& getDeviceWidth() const { return deviceWidth_; }
    virtual void setDeviceWidth(const int& value) { deviceWidth_ = value; }
    virtual const int& getDeviceHeight() const { return deviceHeight_; }
    virtual void setDeviceHeight(const int& value) { deviceHeight_ = value; }
    virtual DeviceDirection getDirection() const { return direction_; }
    virtual void setDirection(DeviceDirection value) { direction_ = value; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& value) { package_ = value; }
    virtual const std::string& getCountry() const { return country_; }
    virtual void setCountry(const std::string& value) { country_ = value; }
    virtual bool getS3ConfigFirst() const { return s3ConfigFirst_; }
    virtual void setS3ConfigFirst(bool value) { s3ConfigFirst_ = value; }

private:
    std::string deviceId_;
    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
    DeviceDirection direction_ = static_cast<DeviceDirection>(0);
    std::string package_;
    std::string country_;
    bool s3ConfigFirst_ = false;
};

class TracedItemStickeeCatch final : public TracedItemCatchBody {
public:
    TracedItemStickeeCatch() = default;
    std::string serialize() const override;
};

class TracedItemAlertCatch final : public TracedItemCatchBody {
public:
    TracedItemAlertCatch() = default;
    std::string serialize() const override;

    virtual Language getLanguage() const { return language_; }
    virtual void setLanguage(Language value) { language_ = value; }

private:
    Language language_ = static_cast<Language>(2);
};

class TracedItemMore final : public TracedItemCatchBody {
public:
    TracedItemMore() = default;
    std::string serialize() const override;

    virtual Language getLanguage() const { return language_; }
    virtual void setLanguage(Language value) { language_ = value; }

private:
    Language language_ = static_cast<Language>(2);
};

} // namespace kavuna
