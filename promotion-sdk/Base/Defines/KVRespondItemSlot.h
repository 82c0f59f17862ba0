#pragma once

#include "KVAppItem.h"
#include "KVConstants.h"
#include "KVRespondItem.h"
#include "KVTypes.h"

#include <string>
#include <vector>

namespace kavuna {

// The replies to the start and catch requests of the three promotion slots and to the more-games
// request: the slot's settings and the apps to promote. Each is parsed once on the SDK main thread
// and read only when its Success flag is true.
//
// Reply body, one JSON object (members in any order; every member a kind reads is required):
//   "err"             any       present: the reply fails (ServerReturnError)
//   "time"            number    Time, Unix seconds (a double, or an int within 32 bits)
//   "method"          number    Method, minutes an app stays held back after a click
//   "frame"           int       Frame, the picture frame kind of the screen items
//   "cache"           int       Cache, apps whose pictures are fetched ahead
//   "stickee_time"    number    SwitchTime, seconds between two banners
//   "stickee_close"   int       ShowClose = value != 0 (true/false is rejected)
//   "time_interval"   int       RestartInterval = minutes * 60 seconds, clamped to the int range
//   "merge_interval"  int       TrackInterval, seconds between uploads
//   "full_delay_time" number    StartFullDelayTime = milliseconds / 1000 seconds
//   "ios_jump_mode"   int       StoreJumpAction
//   "full_show_mode"  string    StartFullShowMode ("always" 1, any other text 0)
//   "apps"            array     the slot's items, read last; elements that fail are dropped
//
// Members read by each kind, in reading order, and the values copied into every kept item:
//   ScreenStart   time method frame cache time_interval merge_interval full_delay_time
//                 ios_jump_mode full_show_mode          -> Frame, StartFullDelayTime, StoreJumpAction
//   StickeeStart  time method cache stickee_time stickee_close time_interval merge_interval
//                 ios_jump_mode                         -> ShowClose, StoreJumpAction
//   AlertStart    time method cache time_interval merge_interval ios_jump_mode -> StoreJumpAction
//   ScreenCatch   time method frame cache full_delay_time ios_jump_mode full_show_mode
//                                                       -> Frame, StartFullDelayTime, StoreJumpAction
//   StickeeCatch  time method cache stickee_time stickee_close ios_jump_mode
//                                                       -> ShowClose, StoreJumpAction
//   AlertCatch    time method cache ios_jump_mode       -> StoreJumpAction
//   More          time time_interval merge_interval ios_jump_mode -> StoreJumpAction
//
// deserialize() results: unreadable or null body, "err", or a failed setting: false (settings read
// before the failure stay stored, the list untouched); "apps" missing or not an array: false with
// every setting stored and an empty list; an empty "apps": true; otherwise true when at least one
// element was kept.

// The fields every slot reply starts with, in this order: the apps to promote and the server's time.
template <typename Item> class RespondItemSlot : public RespondItem {
public:
    virtual const std::vector<Item>& getApps() const { return apps_; }
    virtual void setApps(const std::vector<Item>& value) { apps_ = value; }
    virtual const double& getTime() const { return time_; }
    virtual void setTime(const double& value) { time_ = value; }

protected:
    // Only the reply kinds are made, copied and destroyed; a reply is passed on by reference.
    RespondItemSlot() = default;
    RespondItemSlot(const RespondItemSlot&) = default;
    RespondItemSlot(RespondItemSlot&&) = default;
    RespondItemSlot& operator=(const RespondItemSlot&) = default;
    RespondItemSlot& operator=(RespondItemSlot&&) = default;
    ~RespondItemSlot() = default;

private:
    std::vector<Item> apps_;
    double time_ = 0.0;
};

// The slot replies that also carry the wait after a click (all but the more-games reply).
template <typename Item> class RespondItemSlotWithMethod : public RespondItemSlot<Item> {
public:
    virtual float getMethod() const { return method_; }
    virtual void setMethod(float value) { method_ = value; }

protected:
    RespondItemSlotWithMethod() = default;
    RespondItemSlotWithMethod(const RespondItemSlotWithMethod&) = default;
    RespondItemSlotWithMethod(RespondItemSlotWithMethod&&) = default;
    RespondItemSlotWithMethod& operator=(const RespondItemSlotWithMethod&) = default;
    RespondItemSlotWithMethod& operator=(RespondItemSlotWithMethod&&) = default;
    ~RespondItemSlotWithMethod() = default;

private:
    float method_ = 0.0f;
};

class RespondItemScreenStart final : public RespondItemSlotWithMethod<AppScreenItem> {
public:
    RespondItemScreenStart() = default;
    bool deserialize(const std::string& body) override;

    virtual FrameType getFrame() const { return frame_; }
    virtual void setFrame(FrameType value) { frame_ = value; }
    virtual int getCache() const { return cache_; }
    virtual void setCache(int value) { cache_ = value; }
    virtual int getRestartInterval() const { return restartInterval_; }
    virtual void setRestartInterval(int value) { restartInterval_ = value; }
    virtual int getTrackInterval() const { return trackInterval_; }
    virtual void setTrackInterval(int value) { trackInterval_ = value; }
    virtual float getStartFullDelayTime() const { return startFullDelayTime_; }
    virtual void setStartFullDelayTime(float value) { startFullDelayTime_ = value; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction value) { storeJumpAction_ = value; }
    virtual StartFullShowMode getStartFullShowMode() const { return startFullShowMode_; }
    virtual void setStartFullShowMode(StartFullShowMode value) { startFullShowMode_ = value; }

private:
    FrameType frame_ = static_cast<FrameType>(0);
    int cache_ = 0;
    int restartInterval_ = static_cast<int>(kScreenRestartInterval);
    int trackInterval_ = 0;
    float startFullDelayTime_ = 0.0f;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
    StartFullShowMode startFullShowMode_ = static_cast<StartFullShowMode>(0);
};

class RespondItemStickeeStart final : public RespondItemSlotWithMethod<AppStickeeItem> {
public:
    RespondItemStickeeStart() = default;
    bool deserialize(const std::string& body) override;

    virtual int getCache() const { return cache_; }
    virtual void setCache(int value) { cache_ = value; }
    virtual float getSwitchTime() const { return switchTime_; }
    virtual void setSwitchTime(float value) { switchTime_ = value; }
    virtual bool getShowClose() const { return showClose_; }
    virtual void setShowClose(bool value) { showClose_ = value; }
    virtual int getRestartInterval() const { return restartInterval_; }
    virtual void setRestartInterval(int value) { restartInterval_ = value; }
    virtual int getTrackInterval() const { return trackInterval_; }
    virtual void setTrackInterval(int value) { trackInterval_ = value; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction value) { storeJumpAction_ = value; }

private:
    int cache_ = 0;
    float switchTime_ = 0.0f;
    bool showClose_ = false;
    int restartInterval_ = static_cast<int>(kStickeeRestartInterval);
    int trackInterval_ = 0;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
};

class RespondItemAlertStart final : public RespondItemSlotWithMethod<AppAlertItem> {
public:
    RespondItemAlertStart() = default;
    bool deserialize(const std::string& body) override;

    virtual int getCache() const { return cache_; }
    virtual void setCache(int value) { cache_ = value; }
    virtual int getRestartInterval() const { return restartInterval_; }
    virtual void setRestartInterval(int value) { restartInterval_ = value; }
    virtual int getTrackInterval() const { return trackInterval_; }
    virtual void setTrackInterval(int value) { trackInterval_ = value; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction value) { storeJumpAction_ = value; }

private:
    int cache_ = 0;
    int restartInterval_ = static_cast<int>(kAlertRestartInterval);
    int trackInterval_ = 0;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
};

class RespondItemScreenCatch final : public RespondItemSlotWithMethod<AppScreenItem> {
public:
    RespondItemScreenCatch() = default;
    bool deserialize(const std::string& body) override;

    virtual FrameType getFrame() const { return frame_; }
    virtual void setFrame(FrameType value) { frame_ = value; }
    virtual int getCache() const { return cache_; }
    virtual void setCache(int value) { cache_ = value; }
    virtual float getStartFullDelayTime() const { return startFullDelayTime_; }
    virtual void setStartFullDelayTime(float value) { startFullDelayTime_ = value; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction value) { storeJumpAction_ = value; }
    virtual StartFullShowMode getStartFullShowMode() const { return startFullShowMode_; }
    virtual void setStartFullShowMode(StartFullShowMode value) { startFullShowMode_ = value; }

private:
    FrameType frame_ = static_cast<FrameType>(0);
    int cache_ = 0;
    float startFullDelayTime_ = 0.0f;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
    StartFullShowMode startFullShowMode_ = static_cast<StartFullShowMode>(0);
};

class RespondItemStickeeCatch final : public RespondItemSlotWithMethod<AppStickeeItem> {
public:
    RespondItemStickeeCatch() = default;
    bool deserialize(const std::string& body) override;

    virtual int getCache() const { return cache_; }
    virtual void setCache(int value) { cache_ = value; }
    virtual float getSwitchTime() const { return switchTime_; }
    virtual void setSwitchTime(float value) { switchTime_ = value; }
    virtual bool getShowClose() const { return showClose_; }
    virtual void setShowClose(bool value) { showClose_ = value; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction value) { storeJumpAction_ = value; }

private:
    int cache_ = 0;
    float switchTime_ = 0.0f;
    bool showClose_ = false;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
};

class RespondItemAlertCatch final : public RespondItemSlotWithMethod<AppAlertItem> {
public:
    RespondItemAlertCatch() = default;
    bool deserialize(const std::string& body) override;

    virtual int getCache() const { return cache_; }
    virtual void setCache(int value) { cache_ = value; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction value) { storeJumpAction_ = value; }

private:
    int cache_ = 0;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
};

class RespondItemMore final : public RespondItemSlot<AppMoreItem> {
public:
    RespondItemMore() = default;
    bool deserialize(const std::string& body) override;

    virtual int getRestartInterval() const { return restartInterval_; }
    virtual void setRestartInterval(int value) { restartInterval_ = value; }
    virtual int getTrackInterval() const { return trackInterval_; }
    virtual void setTrackInterval(int value) { trackInterval_ = value; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction value) { storeJumpAction_ = value; }

private:
    int restartInterval_ = static_cast<int>(kAlertRestartInterval);
    int trackInterval_ = 0;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
};

} // namespace kavuna
