#pragma once
// Reference counting for scene-graph objects (nodes, actions, listeners, textures).
//
// A Ref starts with one reference held by whoever constructed it. `autorelease()` hands that
// reference to the autorelease pool, which drops it when the director drains the pool at the end of
// the frame; anything that wants the object past the frame retains it (a parent retains its
// children, the action manager its actions). RefPtr is the handle that retains for its lifetime.
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Node;

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object deletes itself when none are left.
    void release();
    // Moves one reference to the current autorelease pool (dropped at the end of the frame).
    // createWithInit below does this for every object it creates. Returns this.
    Ref* autorelease();

    [[nodiscard]] unsigned int getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned int referenceCount_ = 1;
};

// The pool behind Ref::autorelease. One pool per process, used on the frame loop only.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object added since the last drain, in the order they were added. Objects
    // autoreleased while draining are kept for the next drain.
    void drain();
    [[nodiscard]] bool contains(const Ref* object) const;
    [[nodiscard]] std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Retaining handle. Copying retains, destruction releases; a null handle is allowed.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : ptr_(p) { retainPtr(); }
    RefPtr(const RefPtr& o) : ptr_(o.ptr_) { retainPtr(); }
    RefPtr(RefPtr&& o) noexcept : ptr_(o.ptr_) { o.ptr_ = nullptr; }
    template <class U> RefPtr(const RefPtr<U>& o) : ptr_(o.get()) { retainPtr(); }
    ~RefPtr() { releasePtr(); }

    RefPtr& operator=(const RefPtr& o) {
        RefPtr tmp(o);
        swap(tmp);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        RefPtr tmp(std::move(o));
        swap(tmp);
        return *this;
    }
    RefPtr& operator=(T* p) {
        RefPtr tmp(p);
        swap(tmp);
        return *this;
    }
    RefPtr& operator=(std::nullptr_t) {
        releasePtr();
        ptr_ = nullptr;
        return *this;
    }

    void swap(RefPtr& o) noexcept { std::swap(ptr_, o.ptr_); }
    [[nodiscard]] T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const RefPtr& o) const { return ptr_ == o.ptr_; }
    bool operator!=(const RefPtr& o) const { return ptr_ != o.ptr_; }
    bool operator==(const T* p) const { return ptr_ == p; }
    bool operator!=(const T* p) const { return ptr_ != p; }

private:
    void retainPtr() {
        if (ptr_) {
            ptr_->retain();
        }
    }
    void releasePtr() {
        if (ptr_) {
            ptr_->release();
        }
    }

    T* ptr_ = nullptr;
};

// Lets createWithInit build a class whose default constructor is not public; such a class
// declares `friend struct engine::Construction;`.
struct Construction {
    template <class T> static T* make() { return new T(); }
};

namespace detail {

// Whether createWithInit's arguments are one initialiser callable as bool(T&).
template <class T, class... Args> inline constexpr bool isInitialiser = false;
template <class T, class F> inline constexpr bool isInitialiser<T, F> = std::is_invocable_r_v<bool, F&, T&>;

} // namespace detail

// Two-phase construction, the one way every engine and game class is created: `new T`, then its
// initialiser; on success the object is autoreleased and returned, on failure it is destroyed and
// null is returned. Arguments go to `init(args...)`; the usual body of a static `create`:
//     static Foo* create(int n) { return engine::createWithInit<Foo>(n); }   // Foo::init(int)
// A class whose initialiser has another name, or that only sets fields, passes one callable that
// initialises the new object and answers whether that worked:
//     return engine::createWithInit<Sprite>([&](Sprite& s) { return s.initWithFile(name); });
// Temporary holds of the result go through RefPtr; nothing deletes a created object by hand.
template <class T, class... Args> T* createWithInit(Args&&... args) {
    T* object = Construction::make<T>();
    bool initialised = false;
    if constexpr (detail::isInitialiser<T, Args...>) {
        initialised = (static_cast<bool>(args(*object)) && ...);
    } else {
        initialised = object->init(std::forward<Args>(args)...);
    }
    if (initialised) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Member-function selectors, stored against the Ref base so any Ref subclass can be a target.
// The helpers below convert `&Foo::method` (Foo derived from Ref) into them.
using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_CallFuncO = void (Ref::*)(Ref*);
using SEL_MenuHandler = void (Ref::*)(Ref*);

template <class T> SEL_SCHEDULE scheduleSelector(void (T::*method)(float)) {
    return static_cast<SEL_SCHEDULE>(method);
}
template <class T> SEL_CallFunc callfuncSelector(void (T::*method)()) {
    return static_cast<SEL_CallFunc>(method);
}
template <class T> SEL_CallFuncN callfuncNSelector(void (T::*method)(Node*)) {
    return static_cast<SEL_CallFuncN>(method);
}
template <class T> SEL_CallFuncO callfuncOSelector(void (T::*method)(Ref*)) {
    return static_cast<SEL_CallFuncO>(method);
}
template <class T> SEL_MenuHandler menuSelector(void (T::*method)(Ref*)) {
    return static_cast<SEL_MenuHandler>(method);
}

} // namespace engine
