#pragma once

#include "KVAppConfigItem.h"
#include "KVLocalCBItem.h"
#include "KVSerialize.h"

#include <string>
#include <vector>

namespace kavuna {

// Base of every reply of the promotion server and the configuration store. The sender builds a
// fresh reply per response, sets Success to deserialize(body) after a good transfer (false after a
// failed one) and hands it to the requester, which reads the other fields only when Success is
// true. Parsing never touches Success. Replies are never written to JSON. Each kind is final: it is
// held by value, never through a base.
class RespondItem : public Serializable {
public:
    virtual bool getSuccess() const { return success_; }
    virtual void setSuccess(bool value) { success_ = value; }

protected:
    // Only the reply kinds are made, copied and destroyed; a reply is passed on by reference.
    RespondItem() = default;
    RespondItem(const RespondItem&) = default;
    RespondItem(RespondItem&&) = default;
    RespondItem& operator=(const RespondItem&) = default;
    RespondItem& operator=(RespondItem&&) = default;
    ~RespondItem() = default;

private:
    bool success_ = false;
};

// Reply of the init request; its body is never read, so its success is the transfer's outcome.
class RespondItemInit final : public RespondItem {};

// The envelope replies (show, click, action, user-track): an empty body is a success; otherwise
// the body must be JSON (not null) without an "err" member. Anything else in the body is ignored.
//   "" -> true, no report; unreadable or null -> JsonError "Deserialize Error: json result is null.";
//   {"err":...} -> ServerReturnError with the "err" string, or "Undefine" when it is not a string.
class RespondItemShow final : public RespondItem {
public:
    bool deserialize(const std::string& body) override;
};

class RespondItemClick final : public RespondItem {
public:
    bool deserialize(const std::string& body) override;
};

class RespondItemAction final : public RespondItem {
public:
    bool deserialize(const std::string& body) override;
};

class RespondItemUserTrack final : public RespondItem {
public:
    bool deserialize(const std::string& body) override;
};

// Reply of the app configuration fetch. UseCache is set by the sender alone, on a "not modified"
// answer; the requester then keeps its cached copy.
class RespondItemAppConfig final : public RespondItem {
public:
    RespondItemAppConfig() = default;

    // Reads the whole body as an AppConfigItem (reports come from it, under "AppConfigItem") and
    // stores the item whether or not that succeeded; the result is the item's.
    bool deserialize(const std::string& body) override;

    virtual const AppConfigItem& getAppConfigItem() const { return appConfigItem_; }
    virtual void setAppConfigItem(const AppConfigItem& value) { appConfigItem_ = value; }
    virtual bool getUseCache() const { return useCache_; }
    virtual void setUseCache(bool value) { useCache_ = value; }

private:
    AppConfigItem appConfigItem_;
    bool useCache_ = false;
};

// Reply of the local cross-promotion list fetch: a JSON array of LocalCBItem elements.
class RespondItemLocalCB final : public RespondItem {
public:
    RespondItemLocalCB() = default;

    // Keeps the elements that read as items, in array order, numbered 1, 2, ... (SafeIndex).
    // True for an empty array or when at least one element was kept. A root that is not an array
    // reports "Deserialize Error: root value is not array"; a list of only rejected elements gives
    // false with no report beyond the elements' own.
    bool deserialize(const std::string& body) override;

    virtual const std::vector<LocalCBItem>& getLocalCBItems() const { return localCBItems_; }
    virtual void setLocalCBItems(const std::vector<LocalCBItem>& value) { localCBItems_ = value; }
    virtual bool getUseCache() const { return useCache_; }
    virtual void setUseCache(bool value) { useCache_ = value; }

private:
    std::vector<LocalCBItem> localCBItems_;
    bool useCache_ = false;
};

} // namespace kavuna
