// Reads the skeleton tool's JSON export into SkeletonData.
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "Timelines.h"
#include "engine/Log.h"
#include "engine/spine/SkeletonData.h"

namespace engine::spine {

using JsonValue = rapidjson::Value;

namespace {

// The JSON parser descends one call per level of nesting, so a file that nests arrays or objects
// without end would run it out of stack. No skeleton nests deeper than a handful of levels.
constexpr int kMostNesting = 256;

// Whether the arrays and objects of `json` nest at most kMostNesting deep. Brackets inside strings
// do not count; the text need not be valid JSON.
bool nestsWithinLimit(std::string_view json) {
    // The scan counts open brackets: 256 open at once pass, the 257th fails. It does not recurse
    // itself, so it can run on text the parser has not seen yet.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string and brackets after it still count as text.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMostNesting) {
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

} // namespace

// Turns one JSON document into a SkeletonData, for a single call to read(). The section readers
// fill data_ in a fixed order, whatever the order in the file, because later sections refer to
// earlier ones by index or pointer: slots name bones, skins name slots, animations name bones,
// slots and events. A reader that returns false stops the load, and the message ends up in error_.
// Features the runtime does not play go into notes_ instead and do not stop it.
class SkeletonJsonReader {
public:
    SkeletonJsonReader(std::shared_ptr<const Atlas> atlas, float scale, const std::string& sourceName)
        : atlas_(std::move(atlas)), scale_(scale), sourceName_(sourceName) {}

    std::shared_ptr<SkeletonData> read(std::string_view json);

private:
    // --- error and note reporting ---
    bool fail(const std::string& what) {
        // The first message is kept, since it comes from nearest the cause; callers further out
        // may call fail() again while the failure unwinds without replacing it. The false result
        // lets a reader end with one return statement.
        if (error_.empty()) {
            error_ = what;
        }
        return false;
    }
    void note(const std::string& feature) { notes_.insert(feature); }

    // --- field readers: absent fields give the default, fields of the wrong type fail ---
    bool readFloat(const JsonValue& obj, const char* key, float fallback, float& out);
    bool readInt(const JsonValue& obj, const char* key, int fallback, int& out);
    bool readString(const JsonValue& obj, const char* key, const std::string& fallback, std::string& out);
    bool readColor(const JsonValue& obj, const char* key, Color4F& out);
    bool readFloatArray(const JsonValue& obj, const char* key, std::vector<float>& out);
    bool requireName(const JsonValue& obj, const char* what, std::string& out);

    // --- sections ---
    bool readBones(const JsonValue& root);
    bool readSlots(const JsonValue& root);
    bool readEvents(const JsonValue& root);
    bool readSkins(const JsonValue& root);
    bool readSkin(const std::string& name, const JsonValue& slots);
    bool readAttachment(Skin& skin, int slotIndex, const std::string& key, const JsonValue& value);
    bool readVertices(const JsonValue& array, size_t vertexCount, bool weighted, VertexData& out);
    const AtlasRegion* findRegion(const std::string& path);
    bool readAnimations(const JsonValue& root);
    bool readAnimation(const std::string& name, const JsonValue& value);

    // --- keys ---
    bool readKeyTime(const JsonValue& key, std::vector<float>& times, float& duration);
    bool readCurve(const JsonValue& key, Curve& out);
    // Walks { "boneOrSlotName": { "kind": [ keys ] } } and reads each timeline.
    enum class Owner { Bones, Slots };
    bool readTimelines(const JsonValue& section, Owner owner, std::vector<std::unique_ptr<Timeline>>& out,
                       float& duration);
    bool readBoneTimeline(int boneIndex, const std::string& kind, const JsonValue& keys,
                          std::vector<std::unique_ptr<Timeline>>& out, float& duration);
    bool readSlotTimeline(int slotIndex, const std::string& kind, const JsonValue& keys,
                          std::vector<std::unique_ptr<Timeline>>& out, float& duration);
    bool readEventKeys(const JsonValue& keys, std::vector<Event>& out, float& duration);
    bool readDrawOrder(const JsonValue& keys, std::vector<std::unique_ptr<Timeline>>& out, float& duration);
    bool readDrawOrderKey(const JsonValue& offsets, std::vector<int>& order);

    std::shared_ptr<const Atlas> atlas_;
    // Multiplies lengths and positions as they are read; angles, scale factors, weights and uvs
    // are stored as the file gives them.
    float scale_;
    // A reference, not a copy, so the string passed to the constructor must outlive the reader.
    const std::string& sourceName_;
    std::shared_ptr<SkeletonData> data_;
    std::string error_;
    // A set, so a feature used by a hundred bones is reported once and the list comes out sorted.
    std::set<std::string> notes_;
};

namespace {

// A JSON number as a float; false for anything else and for numbers a float cannot hold.
bool toFloat(const JsonValue& v, float& out) {
    if (!v.IsNumber()) {
        return false;
    }
    double d = v.GetDouble();
    // The range is checked on the double, because converting a value beyond a float's range is
    // undefined. 1e39 is rejected here, while 1e38 passes.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// An empty array gives false too, so an export that carries an empty constraint list adds no note.
bool isArrayMember(const JsonValue& obj, const char* key) {
    auto it = obj.FindMember(key);
    return it != obj.MemberEnd() && it->value.IsArray() && !it->value.Empty();
}

// "rrggbbaa" or "rrggbb" hex.
bool parseHexColor(const std::string& text, Color4F& out) {
    if (text.size() != 8 && text.size() != 6) {
        return false;
    }
    // Channels start at 1 so that six digits leave alpha opaque. "ff8000" gives 255, 128 and 0,
    // hence 1, about 0.502 and 0, with alpha 1.
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        int value = 0;
        for (size_t k = 0; k < 2; ++k) {
            char c = text[i * 2 + k];
            int digit = (c >= '0' && c <= '9')   ? c - '0'
                        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                 : -1;
            if (digit < 0) {
                return false;
            }
            value = value * 16 + digit;
        }
        channels[i] = static_cast<float>(value) / 255.f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace

// An explicit null is a wrong type here and fails, while readString takes null as absent. A
// failure leaves out as it was.
bool SkeletonJsonReader::readFloat(const JsonValue& obj, const char* key, float fallback, float& out) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) {
        out = fallback;
        return true;
    }
    if (!it->value.IsNumber()) {
        return fail(std::string("'") + key + "' is not a number");
    }
    return toFloat(it->value, out) || fail(std::string("'") + key + "' is out of range");
}

bool SkeletonJsonReader::readInt(const JsonValue& obj, const char* key, int fallback, int& out) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) {
        out = fallback;
        return true;
    }
    // IsInt accepts integers that fit in 32 bits, so 3.0, which the parser stores as a double,
    // fails, as does 3000000000.
    if (!it->value.IsInt()) {
        return fail(std::string("'") + key + "' is not an integer");
    }
    out = it->value.GetInt();
    return true;
}

bool SkeletonJsonReader::readString(const JsonValue& obj, const char* key, const std::string& fallback,
                                    std::string& out) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd() || it->value.IsNull()) {
        out = fallback;
        return true;
    }
    if (!it->value.IsString()) {
        return fail(std::string("'") + key + "' is not a string");
    }
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

bool SkeletonJsonReader::readColor(const JsonValue& obj, const char* key, Color4F& out) {
    std::string text;
    if (!readString(obj, key, "", text)) {
        return false;
    }
    if (text.empty()) {
        out = Color4F();
        return true;
    }
    return parseHexColor(text, out) || fail("bad colour '" + text + "'");
}

// There is no default: a missing array fails, and so does one bad element. After a failure out may
// hold the elements read up to that point, so callers must not use it.
bool SkeletonJsonReader::readFloatArray(const JsonValue& obj, const char* key, std::vector<float>& out) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd() || !it->value.IsArray()) {
        return fail(std::string("'") + key + "' is missing or not an array");
    }
    out.clear();
    out.reserve(it->value.Size());
    for (const JsonValue& v : it->value.GetArray()) {
        float value = 0.f;
        if (!toFloat(v, value)) {
            return fail(std::string("'") + key + "' holds a value that is not a number in range");
        }
        out.push_back(value);
    }
    return true;
}

// Callers rely on the object check made here before they look up further fields, since FindMember
// needs an object. Empty names are refused, so an empty reference can't match a bone or slot by
// accident.
bool SkeletonJsonReader::requireName(const JsonValue& obj, const char* what, std::string& out) {
    if (!obj.IsObject()) {
        return fail(std::string(what) + " is not an object");
    }
    auto it = obj.FindMember("name");
    if (it == obj.MemberEnd() || !it->value.IsString() || it->value.GetStringLength() == 0) {
        return fail(std::string(what) + " without a name");
    }
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

// The branches just record failures; the shared check at the end turns a message in error_ into a
// log line and nullptr, so a partly filled data_ is not handed out. The nesting check must come
// before Parse, which recurses. The && chain stops at the first section that fails and fixes the
// order: bones, slots, events, skins, animations.
std::shared_ptr<SkeletonData> SkeletonJsonReader::read(std::string_view json) {
    rapidjson::Document doc;
    if (!nestsWithinLimit(json)) {
        fail("arrays and objects nest deeper than " + std::to_string(kMostNesting) + " levels");
    } else if (doc.Parse(json.data(), json.size()).HasParseError()) {
        fail(std::string("JSON error at offset ") + std::to_string(doc.GetErrorOffset()) + ": " +
             rapidjson::GetParseError_En(doc.GetParseError()));
    } else if (!doc.IsObject()) {
        fail("the file is not a JSON object");
    } else {
        data_ = std::make_shared<SkeletonData>();
        data_->atlas_ = atlas_;
        auto skeleton = doc.FindMember("skeleton");
        if (skeleton != doc.MemberEnd() && skeleton->value.IsObject()) {
            float w = 0.f, h = 0.f;
            // A bad width or height leaves a message in error_, so the section chain below does
            // not start and the load fails. A missing "skeleton" object is passed over.
            if (readFloat(skeleton->value, "width", 0.f, w) && readFloat(skeleton->value, "height", 0.f, h)) {
                data_->size_ = Size(w * scale_, h * scale_);
            }
        }
        for (const char* constraint : {"ik", "transform", "path"}) {
            if (isArrayMember(doc, constraint)) {
                note(std::string(constraint) + " constraints");
            }
        }
        (void)(error_.empty() && readBones(doc) && readSlots(doc) && readEvents(doc) && readSkins(doc) &&
               readAnimations(doc));
    }
    if (!error_.empty()) {
        log("spine: skeleton " + sourceName_ + ": " + error_);
        return nullptr;
    }
    if (!notes_.empty()) {
        std::string list;
        for (const std::string& n : notes_) {
            list += (list.empty() ? "" : ", ") + n;
        }
        log("spine: skeleton " + sourceName_ + ": left out what this runtime does not play: " + list);
    }
    return data_;
}

// Parents must come before their children: a parent is looked up among the bones already stored,
// so its index is below the child's. That rules out cycles and a bone naming itself, and it lets
// code that walks bones_ in order meet a parent first.
bool SkeletonJsonReader::readBones(const JsonValue& root) {
    auto bones = root.FindMember("bones");
    if (bones == root.MemberEnd() || !bones->value.IsArray()) {
        return fail("no bones array");
    }
    for (const JsonValue& b : bones->value.GetArray()) {
        BoneData bone;
        if (!requireName(b, "bone", bone.name)) {
            return false;
        }
        if (data_->findBoneIndex(bone.name) >= 0) {
            return fail("bone '" + bone.name + "' defined twice");
        }
        std::string parent;
        if (!readString(b, "parent", "", parent)) {
            return false;
        }
        if (!parent.empty()) {
            bone.parentIndex = data_->findBoneIndex(parent);
            if (bone.parentIndex < 0) {
                return fail("bone '" + bone.name + "' names an unknown or later parent '" + parent + "'");
            }
        }
        float shearX = 0.f, shearY = 0.f;
        if (!readFloat(b, "length", 0.f, bone.length) || !readFloat(b, "x", 0.f, bone.x) ||
            !readFloat(b, "y", 0.f, bone.y) || !readFloat(b, "rotation", 0.f, bone.rotation) ||
            !readFloat(b, "scaleX", 1.f, bone.scaleX) || !readFloat(b, "scaleY", 1.f, bone.scaleY) ||
            !readFloat(b, "shearX", 0.f, shearX) || !readFloat(b, "shearY", 0.f, shearY)) {
            return false;
        }
        // Shear is read so that a value of the wrong type still fails, but it is not stored; a
        // non-zero one is reported as left out.
        if (shearX != 0.f || shearY != 0.f) {
            note("bone shear");
        }
        // Lengths and offsets take the load scale; rotation and the scale factors do not. With
        // scale_ 0.5, an x of 40 becomes 20.
        bone.length *= scale_;
        bone.x *= scale_;
        bone.y *= scale_;
        bone.index = static_cast<int>(data_->bones_.size());
        data_->bones_.push_back(std::move(bone));
    }
    return true;
}

bool SkeletonJsonReader::readSlots(const JsonValue& root) {
    auto slots = root.FindMember("slots");
    if (slots == root.MemberEnd()) {
        return true;
    }
    if (!slots->value.IsArray()) {
        return fail("slots is not an array");
    }
    for (const JsonValue& s : slots->value.GetArray()) {
        SlotData slot;
        std::string bone, blend;
        if (!requireName(s, "slot", slot.name) || !readString(s, "bone", "", bone) ||
            !readColor(s, "color", slot.color) || !readString(s, "attachment", "", slot.attachmentName) ||
            !readString(s, "blend", "normal", blend)) {
            return false;
        }
        if (data_->findSlotIndex(slot.name) >= 0) {
            return fail("slot '" + slot.name + "' defined twice");
        }
        // A slot that gives no bone fails here as well: requireName refuses unnamed bones, so an
        // empty name matches none.
        slot.boneIndex = data_->findBoneIndex(bone);
        if (slot.boneIndex < 0) {
            return fail("slot '" + slot.name + "' names an unknown bone '" + bone + "'");
        }
        // A boolean "additive" that is true overrides whatever "blend" says, even a name that
        // would be refused below. Values of other types are ignored.
        auto additive = s.FindMember("additive");
        if (additive != s.MemberEnd() && additive->value.IsBool() && additive->value.GetBool()) {
            blend = "additive";
        }
        // The name "normal" assigns nothing and so keeps the blendMode that SlotData starts with;
        // a name outside this list fails.
        if (blend == "additive") {
            slot.blendMode = BlendMode::Additive;
        } else if (blend == "multiply") {
            slot.blendMode = BlendMode::Multiply;
        } else if (blend == "screen") {
            slot.blendMode = BlendMode::Screen;
        } else if (blend != "normal") {
            return fail("slot '" + slot.name + "' has an unknown blend '" + blend + "'");
        }
        slot.index = static_cast<int>(data_->slots_.size());
        data_->slots_.push_back(std::move(slot));
    }
    return true;
}

bool SkeletonJsonReader::readEvents(const JsonValue& root) {
    auto events = root.FindMember("events");
    if (events == root.MemberEnd()) {
        return true;
    }
    if (!events->value.IsObject()) {
        return fail("events is not an object");
    }
    for (const auto& e : events->value.GetObject()) {
        // Held by pointer so that its address stays put while events_ grows; the animations'
        // events keep a pointer to it.
        auto event = std::make_unique<EventData>();
        event->name.assign(e.name.GetString(), e.name.GetStringLength());
        if (!e.value.IsObject()) {
            return fail("event '" + event->name + "' is not an object");
        }
        if (!readInt(e.value, "int", 0, event->intValue) ||
            !readFloat(e.value, "float", 0.f, event->floatValue) ||
            !readString(e.value, "string", "", event->stringValue)) {
            return false;
        }
        data_->events_.push_back(std::move(event));
    }
    return true;
}

bool SkeletonJsonReader::readSkins(const JsonValue& root) {
    auto skins = root.FindMember("skins");
    if (skins == root.MemberEnd()) {
        return true;
    }
    if (skins->value.IsObject()) {
        // Older exports: { "skinName": { "slotName": { "attachmentName": {...} } } }
        for (const auto& s : skins->value.GetObject()) {
            if (!readSkin(std::string(s.name.GetString(), s.name.GetStringLength()), s.value)) {
                return false;
            }
        }
    } else if (skins->value.IsArray()) {
        // Newer exports: [ { "name": "skinName", "attachments": { "slotName": {...} } } ]
        for (const JsonValue& s : skins->value.GetArray()) {
            std::string name;
            if (!requireName(s, "skin", name)) {
                return false;
            }
            auto attachments = s.FindMember("attachments");
            // Stands in for missing "attachments", so such a skin is stored empty rather than
            // refused. Both arms of the conditional are lvalues, so a reference is passed and no
            // JSON value is copied.
            JsonValue empty(rapidjson::kObjectType);
            if (!readSkin(name, attachments == s.MemberEnd() ? empty : attachments->value)) {
                return false;
            }
        }
    } else {
        return fail("skins is neither an object nor an array");
    }
    data_->defaultSkin_ = data_->findSkin("default");
    return true;
}

// Fills the skin off to the side and stores it at the end, so a failure part way drops the
// half-built skin with its unique_ptr. Slot names become indexes here, which is why the slots must
// be read first.
bool SkeletonJsonReader::readSkin(const std::string& name, const JsonValue& slots) {
    if (!slots.IsObject()) {
        return fail("skin '" + name + "' is not an object");
    }
    if (data_->findSkin(name)) {
        return fail("skin '" + name + "' defined twice");
    }
    auto skin = std::make_unique<Skin>(name);
    for (const auto& s : slots.GetObject()) {
        std::string slotName(s.name.GetString(), s.name.GetStringLength());
        int slotIndex = data_->findSlotIndex(slotName);
        if (slotIndex < 0) {
            return fail("skin '" + name + "' names an unknown slot '" + slotName + "'");
        }
        if (!s.value.IsObject()) {
            return fail("skin '" + name + "' slot '" + slotName + "' is not an object");
        }
        for (const auto& a : s.value.GetObject()) {
            std::string key(a.name.GetString(), a.name.GetStringLength());
            if (!a.value.IsObject()) {
                return fail("attachment '" + key + "' is not an object");
            }
            if (!readAttachment(*skin, slotIndex, key, a.value)) {
                return false;
            }
        }
    }
    data_->skins_.push_back(std::move(skin));
    return true;
}

// A null atlas counts as not holding the region, so region and mesh attachments need an atlas,
// while bounding boxes load without one. When this returns nullptr the error is already recorded,
// and the caller just returns false.
const AtlasRegion* SkeletonJsonReader::findRegion(const std::string& path) {
    const AtlasRegion* region = atlas_ ? atlas_->findRegion(path) : nullptr;
    if (!region) {
        fail("region '" + path + "' is not in the atlas");
    }
    return region;
}

// Picks the attachment class by type, which defaults to "region". The attachment is stored under
// the skin's key; "name" serves as the fallback for "path". Key "hat" with name "hat_red" and no
// path uses the atlas region "hat_red", yet is found as "hat".
bool SkeletonJsonReader::readAttachment(Skin& skin, int slotIndex, const std::string& key,
                                        const JsonValue& value) {
    std::string type, name, path;
    if (!readString(value, "type", "region", type) || !readString(value, "name", key, name) ||
        !readString(value, "path", name, path)) {
        return false;
    }
    Color4F color;
    if (!readColor(value, "color", color)) {
        return false;
    }
    if (type == "region") {
        const AtlasRegion* region = findRegion(path);
        RegionPlacement p;
        // The null test has to come first: the width and height defaults read from region, and ||
        // stops before reaching them. Those defaults are the region's original size, unscaled like
        // the file's own numbers, so both take the load scale below.
        if (!region || !readFloat(value, "x", 0.f, p.x) || !readFloat(value, "y", 0.f, p.y) ||
            !readFloat(value, "rotation", 0.f, p.rotation) || !readFloat(value, "scaleX", 1.f, p.scaleX) ||
            !readFloat(value, "scaleY", 1.f, p.scaleY) ||
            !readFloat(value, "width", static_cast<float>(region->originalWidth), p.width) ||
            !readFloat(value, "height", static_cast<float>(region->originalHeight), p.height)) {
            return false;
        }
        p.x *= scale_;
        p.y *= scale_;
        p.width *= scale_;
        p.height *= scale_;
        skin.addAttachment(slotIndex, key, std::make_unique<RegionAttachment>(key, path, p, color, *region));
        return true;
    }
    if (type == "mesh" || type == "skinnedmesh" || type == "weightedmesh") {
        const AtlasRegion* region = findRegion(path);
        std::vector<float> uvs, triangleValues;
        auto vertices = value.FindMember("vertices");
        if (!region || !readFloatArray(value, "uvs", uvs) ||
            !readFloatArray(value, "triangles", triangleValues)) {
            return false;
        }
        if (uvs.size() % 2 != 0 || vertices == value.MemberEnd() || !vertices->value.IsArray()) {
            return fail("mesh '" + key + "' has an odd uv count or no vertices");
        }
        size_t vertexCount = uvs.size() / 2;
        // Indexes are stored in 16 bits, which reach 65535, hence at most 65536 vertices. The
        // index list must divide into groups of three.
        if (vertexCount > 65536 || triangleValues.size() % 3 != 0) {
            return fail("mesh '" + key + "' has too many vertices or a broken triangle list");
        }
        std::vector<uint16_t> triangles;
        triangles.reserve(triangleValues.size());
        for (float t : triangleValues) {
            // The indexes were read as floats, which hold whole numbers of this size exactly, so a
            // range and floor test is enough before the cast. With 4 vertices, 3 passes while 4,
            // -1 and 1.5 fail.
            if (t < 0.f || t >= static_cast<float>(vertexCount) || t != std::floor(t)) {
                return fail("mesh '" + key + "' has a triangle index out of range");
            }
            triangles.push_back(static_cast<uint16_t>(t));
        }
        // A plain mesh has as many vertex numbers as uv numbers. Weighted data takes at least five
        // numbers per vertex, so for type "mesh" the sizes tell the two apart: 4 vertices have 8
        // uv numbers, and 8 vertex numbers mean plain, while 20 mean weighted with one bone each.
        // The other two type names are read as weighted whatever the size.
        bool weighted = type != "mesh" || vertices->value.Size() != uvs.size();
        VertexData vd;
        if (!readVertices(vertices->value, vertexCount, weighted, vd)) {
            return fail("mesh '" + key + "' has broken vertices");
        }
        skin.addAttachment(slotIndex, key,
                           std::make_unique<MeshAttachment>(key, path, std::move(vd), uvs,
                                                            std::move(triangles), color, *region));
        return true;
    }
    if (type == "boundingbox") {
        auto vertices = value.FindMember("vertices");
        if (vertices == value.MemberEnd() || !vertices->value.IsArray()) {
            return fail("bounding box '" + key + "' has no vertices");
        }
        int count = 0;
        // Without "vertexCount", half the array length is used, so an array of even length is read
        // as plain x, y pairs. Weighted data is recognised by a given count that does not match: 2
        // vertices with one bone each take 10 numbers, and 10 differs from 2 * 2.
        if (!readInt(value, "vertexCount", static_cast<int>(vertices->value.Size() / 2), count) ||
            count < 0) {
            return fail("bounding box '" + key + "' has a bad vertex count");
        }
        bool weighted = vertices->value.Size() != static_cast<size_t>(count) * 2;
        VertexData vd;
        if (!readVertices(vertices->value, static_cast<size_t>(count), weighted, vd)) {
            return fail("bounding box '" + key + "' has broken vertices");
        }
        skin.addAttachment(slotIndex, key, std::make_unique<BoundingBoxAttachment>(key, std::move(vd)));
        return true;
    }
    // Other types are noted and the load goes on, with nothing added to the skin for them.
    note(type + " attachments");
    return true;
}

// Reads one of two layouts and returns false without a message, so callers report through fail().
// Plain vertices are x, y pairs and leave out.bones untouched. Weighted ones put a bone count and
// that many bone indexes into out.bones, and x, y, weight triples into out.vertices, so the two
// arrays have to be walked together.
bool SkeletonJsonReader::readVertices(const JsonValue& array, size_t vertexCount, bool weighted,
                                      VertexData& out) {
    std::vector<float> values;
    values.reserve(array.Size());
    for (const JsonValue& v : array.GetArray()) {
        float value = 0.f;
        if (!toFloat(v, value)) {
            return false;
        }
        values.push_back(value);
    }
    out.vertexCount = vertexCount;
    if (!weighted) {
        if (values.size() != vertexCount * 2) {
            return false;
        }
        for (float& v : values) {
            v *= scale_;
        }
        out.vertices = std::move(values);
        return true;
    }
    // Per vertex: influence count, then (bone index, x, y, weight) per influence.
    size_t i = 0;
    // With scale_ 1 and at least four bones, one vertex given as 2, 0, 10, 5, 0.75, 3, 1, 2, 0.25
    // puts 2, 0, 3 into bones and 10, 5, 0.75, 1, 2, 0.25 into vertices.
    for (size_t vertex = 0; vertex < vertexCount; ++vertex) {
        if (i >= values.size()) {
            return false;
        }
        float countValue = values[i++];
        // The count must be a whole number of at least 1 whose influences, four numbers each, fit
        // in what is left; this keeps values[i + 3] in bounds below. The product is taken in
        // double so that a huge count cannot overflow, and the test must come before the cast to
        // int.
        if (countValue < 1.f || countValue != std::floor(countValue) ||
            static_cast<double>(countValue) * 4 > static_cast<double>(values.size() - i)) {
            return false;
        }
        int count = static_cast<int>(countValue);
        out.bones.push_back(count);
        for (int k = 0; k < count; ++k) {
            float bone = values[i];
            if (bone < 0.f || bone >= static_cast<float>(data_->bones_.size()) || bone != std::floor(bone)) {
                return false;
            }
            out.bones.push_back(static_cast<int>(bone));
            out.vertices.push_back(values[i + 1] * scale_);
            out.vertices.push_back(values[i + 2] * scale_);
            out.vertices.push_back(values[i + 3]);
            i += 4;
        }
    }
    // Left-over numbers mean that the vertex count and the data disagree, so they fail too.
    return i == values.size();
}

bool SkeletonJsonReader::readAnimations(const JsonValue& root) {
    auto animations = root.FindMember("animations");
    if (animations == root.MemberEnd()) {
        return true;
    }
    if (!animations->value.IsObject()) {
        return fail("animations is not an object");
    }
    for (const auto& a : animations->value.GetObject()) {
        std::string name(a.name.GetString(), a.name.GetStringLength());
        if (!a.value.IsObject()) {
            return fail("animation '" + name + "' is not an object");
        }
        if (!readAnimation(name, a.value)) {
            // Assigned directly, since fail() would keep the message already there. "defined
            // twice" thus becomes "animation 'walk': defined twice".
            error_ = "animation '" + name + "': " + error_;
            return false;
        }
    }
    return true;
}

// Collects timelines and events in locals and builds the Animation at the end, so a failed one is
// not stored. duration passes by reference through the readers and ends up as the latest key time
// they read; keys of timelines that are left out do not count.
bool SkeletonJsonReader::readAnimation(const std::string& name, const JsonValue& value) {
    if (data_->findAnimation(name)) {
        return fail("defined twice");
    }
    std::vector<std::unique_ptr<Timeline>> timelines;
    std::vector<Event> events;
    float duration = 0.f;
    for (const auto& section : value.GetObject()) {
        std::string kind(section.name.GetString(), section.name.GetStringLength());
        bool ok = true;
        if (kind == "bones") {
            ok = readTimelines(section.value, Owner::Bones, timelines, duration);
        } else if (kind == "slots") {
            ok = readTimelines(section.value, Owner::Slots, timelines, duration);
        } else if (kind == "events") {
            ok = readEventKeys(section.value, events, duration);
        } else if (kind == "drawOrder" || kind == "draworder") {
            ok = readDrawOrder(section.value, timelines, duration);
        } else if (!(section.value.IsObject() && section.value.ObjectEmpty()) &&
                   !(section.value.IsArray() && section.value.Empty())) {
            note(kind + " timelines");
        }
        if (!ok) {
            return false;
        }
    }
    // Keys within one section are already in time order, so the sort matters when the object
    // repeats "events", which the parser keeps as separate members. Being stable, it leaves events
    // at equal times in file order.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    data_->animations_.push_back(
        std::make_unique<Animation>(name, duration, std::move(timelines), std::move(events)));
    return true;
}

// Appends the key's time and raises duration to it if needed. times must be the list of the
// sequence being read, since its last entry is the lower bound. Equal times are allowed, so 0,
// 0.5, 0.5 passes. A key without a time counts as 0, which is accepted at the start but fails
// after 0.5.
bool SkeletonJsonReader::readKeyTime(const JsonValue& key, std::vector<float>& times, float& duration) {
    if (!key.IsObject()) {
        return fail("a key is not an object");
    }
    float time = 0.f;
    if (!readFloat(key, "time", 0.f, time)) {
        return false;
    }
    if (time < 0.f || (!times.empty() && time < times.back())) {
        return fail("keys out of time order");
    }
    times.push_back(time);
    duration = std::max(duration, time);
    return true;
}

// An absent curve and "linear" both yield the default Curve, and "stepped" changes the kind alone.
// An array or a number gives a Bezier with two control points.
bool SkeletonJsonReader::readCurve(const JsonValue& key, Curve& out) {
    out = Curve();
    auto it = key.FindMember("curve");
    if (it == key.MemberEnd()) {
        return true;
    }
    const JsonValue& c = it->value;
    if (c.IsString()) {
        std::string kind = c.GetString();
        if (kind == "stepped") {
            out.kind = Curve::Kind::Stepped;
        } else if (kind != "linear") {
            return fail("unknown curve '" + kind + "'");
        }
        return true;
    }
    // These match the defaults of the numeric spelling: "curve" 0.25 with "c3" 0.75 and nothing
    // else gives 0.25, 0, 0.75, 1.
    float p[4] = {0.f, 0.f, 1.f, 1.f};
    if (c.IsArray()) {
        if (c.Size() != 4) {
            return fail("a curve array needs four numbers");
        }
        for (rapidjson::SizeType i = 0; i < 4; ++i) {
            if (!toFloat(c[i], p[i])) {
                return fail("a curve array needs four numbers");
            }
        }
    } else if (c.IsNumber()) {
        // Spelled as "curve": cx1, "c2": cy1, "c3": cx2, "c4": cy2.
        if (!toFloat(c, p[0])) {
            return fail("bad curve");
        }
        if (!readFloat(key, "c2", 0.f, p[1]) || !readFloat(key, "c3", 1.f, p[2]) ||
            !readFloat(key, "c4", 1.f, p[3])) {
            return false;
        }
    } else {
        return fail("bad curve");
    }
    out.kind = Curve::Kind::Bezier;
    // The x parts run along time and are held to 0..1, so the curve does not turn back and has one
    // value at each moment. The y parts stay free, which lets a value overshoot its keys: 1.2
    // becomes 1 for cx2 but stays 1.2 for cy2.
    out.cx1 = std::clamp(p[0], 0.f, 1.f);
    out.cy1 = p[1];
    out.cx2 = std::clamp(p[2], 0.f, 1.f);
    out.cy2 = p[3];
    return true;
}

// One walk serves bones and slots; owner selects the name lookup, the timeline reader and the
// wording of messages. The bone or slot must exist in the skeleton, but the kind need not be known
// here, since the two timeline readers note kinds they don't handle.
bool SkeletonJsonReader::readTimelines(const JsonValue& section, Owner owner,
                                       std::vector<std::unique_ptr<Timeline>>& out, float& duration) {
    bool ofBones = owner == Owner::Bones;
    const char* what = ofBones ? "bone" : "slot";
    if (!section.IsObject()) {
        return fail(std::string(what) + " timelines are not an object");
    }
    for (const auto& named : section.GetObject()) {
        std::string name(named.name.GetString(), named.name.GetStringLength());
        int index = ofBones ? data_->findBoneIndex(name) : data_->findSlotIndex(name);
        if (index < 0) {
            return fail(std::string("unknown ") + what + " '" + name + "'");
        }
        if (!named.value.IsObject()) {
            return fail(std::string(what) + " '" + name + "' timelines are not an object");
        }
        for (const auto& t : named.value.GetObject()) {
            std::string kind(t.name.GetString(), t.name.GetStringLength());
            if (!t.value.IsArray()) {
                return fail(std::string(what) + " '" + name + "' " + kind + " is not an array");
            }
            bool ok = ofBones ? readBoneTimeline(index, kind, t.value, out, duration)
                              : readSlotTimeline(index, kind, t.value, out, duration);
            if (!ok) {
                return false;
            }
        }
    }
    return true;
}

// Builds one timeline for one bone. Times, curves and values are parallel arrays, so a key must
// push to all three. When a read fails, the whole timeline is dropped with its unique_ptr, so one
// with uneven arrays does not reach out.
bool SkeletonJsonReader::readBoneTimeline(int boneIndex, const std::string& kind, const JsonValue& keys,
                                          std::vector<std::unique_ptr<Timeline>>& out, float& duration) {
    if (kind == "rotate") {
        auto timeline = std::make_unique<RotateTimeline>();
        timeline->boneIndex = boneIndex;
        for (const JsonValue& key : keys.GetArray()) {
            float angle = 0.f;
            Curve curve;
            // The angle may be spelled "angle" or "value". "angle" wins when present; without it
            // the first read gives 0 and the second replaces that.
            if (!readKeyTime(key, timeline->times, duration) || !readCurve(key, curve) ||
                !readFloat(key, "angle", 0.f, angle) ||
                (!key.HasMember("angle") && !readFloat(key, "value", 0.f, angle))) {
                return false;
            }
            timeline->angles.push_back(angle);
            timeline->curves.push_back(curve);
        }
        out.push_back(std::move(timeline));
    } else if (kind == "translate" || kind == "scale") {
        bool translate = kind == "translate";
        std::unique_ptr<BonePairTimeline> timeline;
        if (translate) {
            timeline = std::make_unique<TranslateTimeline>();
        } else {
            timeline = std::make_unique<ScaleTimeline>();
        }
        timeline->boneIndex = boneIndex;
        // A missing axis must have no effect, so it is 0 for an offset and 1 for a factor. With
        // scale_ 0.5, a translate key with just x 10 gives (5, 0), while a scale key with just x 2
        // gives (2, 1).
        float fallback = translate ? 0.f : 1.f;
        float factor = translate ? scale_ : 1.f;
        for (const JsonValue& key : keys.GetArray()) {
            Vec2 v;
            Curve curve;
            if (!readKeyTime(key, timeline->times, duration) || !readCurve(key, curve) ||
                !readFloat(key, "x", fallback, v.x) || !readFloat(key, "y", fallback, v.y)) {
                return false;
            }
            timeline->values.push_back(v * factor);
            timeline->curves.push_back(curve);
        }
        out.push_back(std::move(timeline));
    } else if (!keys.Empty()) {
        note("bone " + kind + " timelines");
    }
    return true;
}

bool SkeletonJsonReader::readSlotTimeline(int slotIndex, const std::string& kind, const JsonValue& keys,
                                          std::vector<std::unique_ptr<Timeline>>& out, float& duration) {
    if (kind == "attachment") {
        // These keys store a name and no curve. A key whose name is absent or null stores an empty
        // one, so names stays in step with times.
        auto timeline = std::make_unique<AttachmentTimeline>();
        timeline->slotIndex = slotIndex;
        for (const JsonValue& key : keys.GetArray()) {
            std::string name;
            if (!readKeyTime(key, timeline->times, duration) || !readString(key, "name", "", name)) {
                return false;
            }
            timeline->names.push_back(std::move(name));
        }
        out.push_back(std::move(timeline));
    } else if (kind == "color" || kind == "rgba") {
        auto timeline = std::make_unique<ColorTimeline>();
        timeline->slotIndex = slotIndex;
        for (const JsonValue& key : keys.GetArray()) {
            Color4F color;
            Curve curve;
            if (!readKeyTime(key, timeline->times, duration) || !readCurve(key, curve) ||
                !readColor(key, "color", color)) {
                return false;
            }
            timeline->colors.push_back(color);
            timeline->curves.push_back(curve);
        }
        out.push_back(std::move(timeline));
    } else if (!keys.Empty()) {
        note("slot " + kind + " timelines");
    }
    return true;
}

bool SkeletonJsonReader::readEventKeys(const JsonValue& keys, std::vector<Event>& out, float& duration) {
    if (!keys.IsArray()) {
        return fail("events is not an array");
    }
    std::vector<float> times;
    for (const JsonValue& key : keys.GetArray()) {
        std::string name;
        if (!readKeyTime(key, times, duration) || !readString(key, "name", "", name)) {
            return false;
        }
        // The Event keeps this pointer, so the EventData held by data_ must live as long as the
        // animation's events are used.
        const EventData* data = data_->findEvent(name);
        if (!data) {
            return fail("unknown event '" + name + "'");
        }
        Event event;
        event.data = data;
        event.time = times.back();
        // A key overrides the event's values field by field: with defaults of int 3 and float 1, a
        // key that holds just float 2.5 yields 3 and 2.5.
        if (!readInt(key, "int", data->intValue, event.intValue) ||
            !readFloat(key, "float", data->floatValue, event.floatValue) ||
            !readString(key, "string", data->stringValue, event.stringValue)) {
            return false;
        }
        out.push_back(std::move(event));
    }
    return true;
}

bool SkeletonJsonReader::readDrawOrder(const JsonValue& keys, std::vector<std::unique_ptr<Timeline>>& out,
                                       float& duration) {
    if (!keys.IsArray()) {
        return fail("drawOrder is not an array");
    }
    auto timeline = std::make_unique<DrawOrderTimeline>();
    for (const JsonValue& key : keys.GetArray()) {
        if (!readKeyTime(key, timeline->times, duration)) {
            return false;
        }
        // A key without "offsets" stores an empty order. An empty offsets array is different: it
        // yields the setup order written out in full, 0, 1, 2 and so on.
        std::vector<int> order;
        auto offsets = key.FindMember("offsets");
        if (offsets != key.MemberEnd() && !readDrawOrderKey(offsets->value, order)) {
            return false;
        }
        timeline->orders.push_back(std::move(order));
    }
    out.push_back(std::move(timeline));
    return true;
}

// Offsets move the named slots (in setup order) by that many places; the other slots keep
// their relative order in the places left free.
bool SkeletonJsonReader::readDrawOrderKey(const JsonValue& offsets, std::vector<int>& order) {
    if (!offsets.IsArray()) {
        return fail("draw order offsets are not an array");
    }
    int slotCount = static_cast<int>(data_->slots_.size());
    // -1 marks a free place. With slots a, b, c, d and a moved by 2, order[2] becomes 0, unchanged
    // becomes 1, 2, 3, and filling the free places gives 1, 2, 0, 3.
    order.assign(static_cast<size_t>(slotCount), -1);
    std::vector<int> unchanged;
    int original = 0;
    for (const JsonValue& o : offsets.GetArray()) {
        std::string slotName;
        int offset = 0;
        if (!o.IsObject() || !readString(o, "slot", "", slotName) || !readInt(o, "offset", 0, offset)) {
            return fail("bad draw order offset");
        }
        int slotIndex = data_->findSlotIndex(slotName);
        // original is the next slot not yet handled. This one test catches an unknown name, whose
        // index is -1, a slot listed twice, and slots listed against the setup order.
        if (slotIndex < original) {
            return fail("draw order offset for an unknown or out-of-order slot '" + slotName + "'");
        }
        while (original < slotIndex) {
            unchanged.push_back(original++);
        }
        long target = static_cast<long>(original) + offset;
        // The target must be an existing place that no earlier offset has taken. With 4 slots,
        // slot 3 with offset 1 aims at place 4 and fails.
        if (target < 0 || target >= slotCount || order[static_cast<size_t>(target)] != -1) {
            return fail("draw order offset moves slot '" + slotName + "' out of place");
        }
        order[static_cast<size_t>(target)] = original++;
    }
    while (original < slotCount) {
        unchanged.push_back(original++);
    }
    // Each moved slot took one place and the others are in unchanged, so there are as many free
    // places as entries and next stays in range.
    size_t next = 0;
    for (int& place : order) {
        if (place == -1) {
            place = unchanged[next++];
        }
    }
    return true;
}

// Uses a fresh reader for each call, so errors and notes don't carry over between skeletons. On
// failure the reason has been logged and the result is nullptr, which callers must check.
std::shared_ptr<SkeletonData> loadSkeletonData(std::string_view json, std::shared_ptr<const Atlas> atlas,
                                               float scale, const std::string& sourceName) {
    SkeletonJsonReader reader(std::move(atlas), scale, sourceName);
    return reader.read(json);
}

} // namespace engine::spine
