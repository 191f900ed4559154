#pragma once

#include <functional>
#include <string>

#include "QJ_201802NewExercise/HintHand.h"
#include "QJ_201802NewExercise/PaperLook.h"

namespace zorbi {

/// The widgets that every page has. They are children of the page.
struct PageFrame {
    struct Buttons {
        std::function<void()> close;
        std::function<void()> replay;
        std::function<void()> next;
        std::function<void()> endRecord;
    };

    /// Throws when a picture is missing.
    void build(Node& page, const std::string& time, const Buttons& buttons);
    /// For a teacher who checks the paper: the page's name, and the button that skips it.
    void showReviewerTools(Node& page, const std::string& caption) const;

    void setBarPercent(int currentNumber, int itemCount) const;
    void dressAsQuestion() const;
    void dressAsExample() const;
    void hideBars() const;

    /// Adds a text that scrolls if it must, in a view whose top lies just above `top`.
    void fitLAddRollLabel(const std::string& text, const TextStyle& style, float top, Size view) const;

    Ref<ColorLayer> backgroundLayer;
    Ref<ColorLayer> topBar;
    Ref<ColorLayer> checkBar;
    /// The centred column that a page puts its content into.
    Ref<Layer> fitLayer;
    Ref<Label> titleLabel;
    Ref<Label> checkLabel;

    Ref<Node> clockNode;
    Ref<Sprite> clockSprite;
    Ref<Label> timeLabel;
    Ref<Label> progressLabel;
    Ref<NinePatch> progressFrame;
    Ref<NinePatch> progressFill;

    // The hand and the marks wait off screen.
    Ref<HintHand> hand;
    Ref<Sprite> rightMark;
    Ref<Sprite> wrongMark;
    Ref<Sprite> rightMark2;
    Ref<Sprite> wrongMark2;

    Ref<Menu> frameMenu;
    Ref<Sprite> closeIcon;
    Ref<Sprite> replayIcon;
    Ref<MenuItem> closeItem;
    Ref<MenuItem> replayItem;
    Ref<MenuItem> nextItem;
    /// Invisible, and without a size until the speaking item lays it over its microphone.
    Ref<MenuItem> endRecordItem;

private:
    void addBars(Node& page);
    void addClock(Node& page, const std::string& time);
    void addCounter(Node& page);
    void addMarks(Node& page);
    void addButtons(Node& page, const Buttons& buttons);
};

}  // namespace zorbi
