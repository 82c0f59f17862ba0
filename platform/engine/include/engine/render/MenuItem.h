#pragma once
// Buttons of a menu. A MenuItem is a node with a call-back (a function, or a target and a member
// selector) that receives the item as sender, an enabled switch and a selected state that the menu
// sets while a finger rests on it. Image and sprite items show their normal, selected or disabled
// picture as children; label items show a label and grey it out when disabled.
#include "engine/core/Node.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>

namespace engine {

using ccMenuCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const ccMenuCallback& callback);
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);

    virtual bool initWithCallback(const ccMenuCallback& callback);

    // Calls the call-back with this item when the item is enabled. The item and the call-back's
    // target stay alive until the call returns, even if the call-back removes them.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    [[nodiscard]] bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setCallback(const ccMenuCallback& callback) { callback_ = callback; }
    void setTarget(Ref* target, SEL_MenuHandler selector);

    // The item's box in its parent's (the menu's) space, used for hit testing.
    [[nodiscard]] virtual Rect rect() const;

protected:
    MenuItem() = default;
    friend struct Construction;
    static ccMenuCallback bind(Ref* target, SEL_MenuHandler selector);

private:
    ccMenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item whose looks are three nodes (usually sprites): normal, selected (optional, the normal one
// shows without it) and disabled (optional). The item takes the normal image's content size.
class MenuItemSprite : public MenuItem {
public:
    // Null (with a log line) without a normal image.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  const ccMenuCallback& callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, const ccMenuCallback& callback);

    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                      const ccMenuCallback& callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    [[nodiscard]] Node* getNormalImage() const { return normal_; }
    [[nodiscard]] Node* getSelectedImage() const { return selectedImage_; }
    [[nodiscard]] Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    friend struct Construction;
    void updateImagesVisibility();

private:
    void replaceImage(Node*& slot, Node* image);

    Node* normal_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

// A sprite item from picture files. The disabled picture may be "".
class MenuItemImage : public MenuItemSprite {
public:
    // Null (with a log line) when the normal picture cannot be loaded; a selected or disabled
    // picture that cannot be loaded is left out with a log line.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const ccMenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, const ccMenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                                 SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Ref* target, SEL_MenuHandler selector);

    virtual bool initWithNormalImage(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const ccMenuCallback& callback);

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

protected:
    MenuItemImage() = default;
    friend struct Construction;
};

// An item showing a label (or any node); disabled it takes the disabled colour (grey by default).
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const ccMenuCallback& callback = nullptr);
    static MenuItemLabel* create(Node* label, Ref* target, SEL_MenuHandler selector);

    virtual bool initWithLabel(Node* label, const ccMenuCallback& callback);

    void setLabel(Node* label);
    [[nodiscard]] Node* getLabel() const { return label_; }
    void setString(const std::string& text);
    void setDisabledColor(const Color3B& colour) { disabledColour_ = colour; }
    [[nodiscard]] const Color3B& getDisabledColor() const { return disabledColour_; }

    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel() = default;
    friend struct Construction;

private:
    Node* label_ = nullptr;
    Color3B colourBeforeDisabled_ = Color3B::WHITE;
    Color3B disabledColour_{126, 126, 126};
};

} // namespace engine
