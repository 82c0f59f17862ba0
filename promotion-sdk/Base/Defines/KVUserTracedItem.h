#pragma once

#include "KVRecordJson.h"
#include "KVSerialize.h"
#include "KVTypes.h"

#include <string>
#include <vector>

namespace kavuna {

// The texts callers of the ad-event tracker pass as count type, ad format and ad network. No
// record checks its texts against them: a record carries whatever text it was given.
extern const std::string AdCountTypeRequest;    // "request"
extern const std::string AdCountTypeReceive;    // "recive"
extern const std::string AdCountTypeShow;       // "show"
extern const std::string AdCountTypeClick;      // "click"
extern const std::string AdAdTypeBanner;        // "banner"
extern const std::string AdAdTypeHBanner;       // "hbanner"
extern const std::string AdAdTypeInterstitial;  // "interstitial"
extern const std::string AdAdTypeRewardedVideo; // "rewardedVideo"
extern const std::string AdAdTypeNative;        // "native"
extern const std::string AdPlatformAdmob;       // "admob"
extern const std::string AdPlatformFacebook;    // "facebook"
extern const std::string AdPlatformChartboost;  // "chartboost"
extern const std::string AdPlatformMopub;       // "mopub"
extern const std::string AdPlatformVungle;      // "vungle"
extern const std::string AdPlatformUnityAD;     // "unityAD"
extern const std::string AdPlatformMM;          // "MM"
extern const std::string AdPlatformInMobi;      // "InMobi"

// One counted event of the game's ad networks, kept as a row of the tracking store and merged
// with the rows of the same hour by getDescription().
//
// Layout: {"count_type":s,"platform":s,"ad_type":s,"time":int,"count":int} (the network before
// the format). Reading needs all five ("time" and "count" as ints within 32 bits).
class UserTracedItemAd final : public Serializable {
public:
    UserTracedItemAd() = default;

    std::string serialize() const override;
    bool deserialize(const std::string& text) override;

    virtual const std::string& getAdCountType() const { return adCountType_; }
    virtual void setAdCountType(const std::string& value) { adCountType_ = value; }
    virtual const std::string& getAdAdType() const { return adAdType_; }
    virtual void setAdAdType(const std::string& value) { adAdType_ = value; }
    virtual const std::string& getAdPlatform() const { return adPlatform_; }
    virtual void setAdPlatform(const std::string& value) { adPlatform_ = value; }
    virtual int getTime() const { return time_; }
    virtual void setTime(int value) { time_ = value; }
    virtual int getCount() const { return count_; }
    virtual void setCount(int value) { count_ = value; }
    // The merge key "<time>_<count type>_<ad format>_<network>".
    virtual std::string getDescription() const;

    // Writes the record's object into an open writer; true when every step succeeded.
    bool write(JsonWriter& writer) const;

private:
    std::string adCountType_;
    std::string adAdType_;
    std::string adPlatform_;
    int time_ = 0;
    int count_ = 1;
};

// One eCPM report of an ad placement.
//
// Layout: {"type":s,"pos_type":s,"pos_id":s,"time":int,"count":int[,"platform":s][,"platform_id":s]}
// "platform" and "platform_id" are written only when not empty and read only when present.
class UserTracedItemAdEcpm final : public Serializable {
public:
    UserTracedItemAdEcpm() = default;

    std::string serialize() const override;
    bool deserialize(const std::string& text) override;

    virtual const std::string& getAdType() const { return adType_; }
    virtual void setAdType(const std::string& value) { adType_ = value; }
    virtual const std::string& getPosType() const { return posType_; }
    virtual void setPosType(const std::string& value) { posType_ = value; }
    virtual const std::string& getPosId() const { return posId_; }
    virtual void setPosId(const std::string& value) { posId_ = value; }
    virtual const std::string& getPlatform() const { return platform_; }
    virtual void setPlatform(const std::string& value) { platform_ = value; }
    virtual const std::string& getPlatformId() const { return platformId_; }
    virtual void setPlatformId(const std::string& value) { platformId_ = value; }
    virtual int getTime() const { return time_; }
    virtual void setTime(int value) { time_ = value; }
    virtual int getCount() const { return count_; }
    virtual void setCount(int value) { count_ = value; }
    // The merge key "<time>_<ad format>_<placement id>_<network unit id>".
    virtual std::string getDescription() const;

    // Writes the record's object into an open writer; true when every step succeeded.
    bool write(JsonWriter& writer) const;

private:
    std::string adType_;
    std::string posType_;
    std::string posId_;
    std::string platform_;
    std::string platformId_;
    int time_ = 0;
    int count_ = 1;
};

// The body of the "track/event" upload.
//
// Layout: {"headers":{"country":s,"package":s,"device_id":s,"device_type":s,"version":s}
//          [,"ads":[ad objects]][,"ecpm_ads":[eCPM objects]]}
// Each list is written only when not empty; its elements are the records' own serialize() texts.
class UserTracedItem final : public Serializable {
public:
    UserTracedItem() = default;

    std::string serialize() const override;

    virtual const std::string& getCountry() const { return country_; }
    virtual void setCountry(const std::string& value) { country_ = value; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& value) { package_ = value; }
    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& value) { deviceId_ = value; }
    virtual const DeviceType& getDeviceType() const { return deviceType_; }
    virtual void setDeviceType(const DeviceType& value) { deviceType_ = value; }
    virtual const std::string& getVersion() const { return version_; }
    virtual void setVersion(const std::string& value) { version_ = value; }
    virtual const std::vector<UserTracedItemAd>& getAds() const { return ads_; }
    virtual void setAds(const std::vector<UserTracedItemAd>& value) { ads_ = value; }
    virtual const std::vector<UserTracedItemAdEcpm>& getAdEcpms() const { return adEcpms_; }
    virtual void setAdEcpms(const std::vector<UserTracedItemAdEcpm>& value) { adEcpms_ = value; }

    // Append a copy to Ads, or to AdEcpms.
    void pushAd(const UserTracedItemAd& ad) { ads_.push_back(ad); }
    void pushAd(const UserTracedItemAdEcpm& ad) { adEcpms_.push_back(ad); }

private:
    std::string country_;
    std::string package_;
    std::string deviceId_;
    DeviceType deviceType_ = static_cast<DeviceType>(0);
    std::string version_;
    std::vector<UserTracedItemAd> ads_;
    std::vector<UserTracedItemAdEcpm> adEcpms_;
};

} // namespace kavuna
