/*
 * Drives the interactive widgets with a scripted pointer and typed text, and checks their state
 * and the values they report. Scroll tests share a prepared view and follow its content's position
 * through drags, gliding and spring-back. The toggle, dropdown and input field tests collect
 * reported values in vectors, so both the order and the number of reports count. Script calls only
 * queue pointer actions; the frames run afterwards carry them out, so each test must run enough
 * frames before it checks anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

using WidgetsTest = UiFixture;

// A vertical scroll view over the lower 400 units of the screen, its content 2000 units high.
class ScrollTest : public UiFixture {
protected:
    // The image gives the view a graphic for the pointer to hit. The content starts with its
    // bottom edge on the view's bottom, and 2000 - 400 = 1600 units are hidden above. Its y
    // therefore runs from 0 at the bottom end to -1600 at the top end, and dragging down makes it
    // more negative.
    ScrollTest() {
        GameObject& canvas = MakeCanvas("Canvas");
        GameObject& view = MakeWidget(canvas, "Scroll", {0, 0, 540, 400});
        view.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& c = MakeWidget(view, "Content", {0, 0, 540, 2000});
        content = RectTransform::Of(c);
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }
    float Y() const { return content->AnchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, ReleasedDragKeepsGlidingUntilStopMovement) {
    // 200 units down in 0.2 seconds is a speed of 1000 units a second, the bound used for the
    // later velocity checks.
    Script().Press({270, 350}).DragTo({270, 150}, 0.2).Release();
    rt.RunFrames(14);  // press, twelve drag frames, release
    ASSERT_FALSE(scroll->IsDragging());
    EXPECT_NEAR(Y(), -200, 25) << "the content follows the finger";
    EXPECT_LT(scroll->Velocity().y, -100) << "the release keeps the drag's speed";

    float before = Y();
    rt.RunFrames(10);
    EXPECT_LT(Y(), before - 20) << "inertia carries it on after the release";
    // Downward speed is negative, so a value above -1000 means the glide is slower than the drag
    // was.
    float slower = scroll->Velocity().y;
    EXPECT_GT(slower, -1000);

    scroll->StopMovement();
    // The content is well inside its range here, so no spring-back could move it during the frames
    // that follow.
    float stopped = Y();
    rt.RunFrames(10);
    EXPECT_FLOAT_EQ(Y(), stopped);
    EXPECT_EQ(scroll->Velocity(), Vector2{});
    EXPECT_EQ(content->AnchoredPosition().x, 0) << "a vertical view never moves sideways";
}

TEST_F(ScrollTest, AnotherPressCatchesTheGlidingContent) {
    // The script ends with a press and no release, so the finger stays down for the rest of the
    // test. Stopping must come from the touch itself, as StopMovement is not called.
    Script().Press({270, 350}).DragTo({270, 150}, 0.2).Release().WaitFrames(3).Press({270, 200});
    rt.RunFrames(20);
    EXPECT_EQ(scroll->Velocity(), Vector2{});
    float held = Y();
    rt.RunFrames(5);
    EXPECT_FLOAT_EQ(Y(), held);
}

TEST_F(ScrollTest, ElasticContentSpringsBackInsideTheView) {
    // Pulled down past its start (its bottom edge above the view's bottom), the content returns.
    Script().Press({270, 100}).DragTo({270, 300}, 0.2).Release();
    rt.RunFrames(14);
    EXPECT_GT(Y(), 20) << "pulled beyond the end, with resistance";
    EXPECT_LT(Y(), 200) << "elastic resistance keeps it short of the finger";
    // Two seconds of frames let the content settle back at 0, its limit at this end.
    rt.RunFrames(120);
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollTest, DragStartedOnAButtonInTheContentScrollsWithoutClicking) {
    GameObject& contentObject = content->GetGameObject();
    Button& item = MakeButton(contentObject, "Item", {0, 200, 540, 100});
    int clicks = 0;
    auto sub = item.OnClickAsObservable().Subscribe([&] { ++clicks; });
    // The button moves with the finger, so the release still lands on it. Only the drag, not the
    // pointer's position, can keep the click from being reported.
    Script().Press({270, 250}).DragTo({270, 100}, 0.2).Release();
    rt.RunFrames(24);
    EXPECT_LT(Y(), -100);
    EXPECT_EQ(clicks, 0) << "the drag, not the release, belongs to the press";
    // The content must stand still before the button's rectangle is read, or it would glide away
    // from the point that is tapped.
    scroll->StopMovement();
    Script().Tap(RectTransform::Of(item.GetGameObject())->WorldRect().Center());
    rt.RunFrames(3);
    EXPECT_EQ(clicks, 1) << "a plain tap on the same button still clicks";
}

TEST_F(ScrollTest, NormalizedPositionSpansTheHiddenPart) {
    content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    content->SetAnchoredPosition({0, -1600});
    // With 1600 units hidden, -1600 is position 1 and half of it, -800, is position 0.5.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(Y(), -800);
}

TEST_F(ScrollTest, ViewportClipsTheContent) {
    // The setup adds no mask itself, so it must have come with the view's components.
    EXPECT_NE(scroll->GetGameObject().GetComponent<RectMask2D>(), nullptr);
    GameObject& contentObject = content->GetGameObject();
    // The item covers 500 to 600, wholly above the view's top edge at 400. Without clipping, the
    // point at 550 would hit it.
    MakeWidget(contentObject, "Below", {0, 500, 540, 100}).AddComponent<Image>();
    // The content's own rectangle has no graphic; above the view only the clipped item lies.
    EXPECT_FALSE(IsPointerOverUi(rt, {270, 550}));
}

TEST_F(WidgetsTest, ToggleStreamReportsItsValueOnBindThenEveryChange) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& t = MakeWidget(canvas, "Sound", {0, 0, 100, 100});
    t.AddComponent<Image>();
    GameObject& mark = MakeWidget(t, "Check", {10, 10, 80, 80});
    auto& check = mark.AddComponent<Image>();
    auto& toggle = t.AddComponent<Toggle>();
    toggle.SetGraphic(&check);
    // Setting the value silently must still update the mark, which is checked before anyone
    // subscribes.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.Enabled());

    std::vector<bool> values;
    auto sub = toggle.OnValueChangedAsObservable().Subscribe([&](bool v) { values.push_back(v); });
    EXPECT_EQ(values, std::vector<bool>{false}) << "the current value once, at binding";

    toggle.SetIsOn(false);
    EXPECT_EQ(values.size(), 1u) << "no change, no report";
    Script().Tap({50, 50});
    rt.RunFrames(2);
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    EXPECT_TRUE(check.Enabled());

    std::vector<bool> late;
    auto second = toggle.OnValueChangedAsObservable().Subscribe([&](bool v) { late.push_back(v); });
    // A late subscriber gets the current value alone, not the false that came before it.
    EXPECT_EQ(late, std::vector<bool>{true});
}

TEST_F(WidgetsTest, DropdownOpensItsListAndAClickChoosesAnOption) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& d = MakeWidget(canvas, "Skin", {100, 600, 300, 50});
    d.AddComponent<Image>();
    GameObject& caption = MakeWidget(d, "Caption", {0, 0, 300, 50});
    auto& captionText = caption.AddComponent<Text>();
    auto& dropdown = d.AddComponent<Dropdown>();
    dropdown.SetCaptionText(&captionText);
    dropdown.SetOptions({"Rabbit", "Bear", "Witch"});
    std::vector<int> values;
    auto sub = dropdown.OnValueChangedAsObservable().Subscribe([&](int v) { values.push_back(v); });
    // Subscribing reports the current index at once, so the list begins with 0 before anything is
    // chosen.
    EXPECT_EQ(values, std::vector<int>{0});
    EXPECT_EQ(captionText.GetText(), "Rabbit");

    Script().Tap({250, 625});
    rt.RunFrames(2);
    ASSERT_TRUE(dropdown.IsExpanded());
    // Items are numbered from 0 like the options, so "Item 2" is "Witch" and choosing it reports
    // 2.
    Transform* item = dropdown.ListObject()->GetTransform().Find("Panel/Content/Item 2");
    ASSERT_NE(item, nullptr);
    Rect itemRect = RectTransform::Of(item->GetGameObject())->WorldRect();
    EXPECT_NEAR(itemRect.height, 50, 0.01f);
    EXPECT_LE(itemRect.YMax(), 600.01f) << "the list opens below the control";

    Script().Tap(itemRect.Center());
    rt.RunFrames(3);
    EXPECT_EQ(values, (std::vector<int>{0, 2}));
    EXPECT_EQ(captionText.GetText(), "Witch");
    EXPECT_FALSE(dropdown.IsExpanded());

    // A click beside an open list closes it and chooses nothing.
    Script().Tap({250, 625}).WaitFrames(2).Tap({500, 100});
    // The second tap is outside both the control and its list. The count of reports stays at two,
    // so neither opening nor closing the list reports a value.
    rt.RunFrames(6);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(WidgetsTest, InputFieldTakesFilteredTextUntilTheEditEnds) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& f = MakeWidget(canvas, "StageIndex", {100, 100, 300, 60});
    f.AddComponent<Image>();
    GameObject& label = MakeWidget(f, "Text", {0, 0, 300, 60});
    auto& text = label.AddComponent<Text>();
    auto& field = f.AddComponent<InputField>();
    field.SetTextComponent(&text);
    field.SetContentType(InputContentType::IntegerNumber);
    field.SetCharacterLimit(4);
    field.SetTextWithoutNotify("7");

    std::vector<std::string> changes, ends;
    auto a = field.OnValueChangedAsObservable().Subscribe([&](const std::string& s) { changes.push_back(s); });
    auto b = field.OnEndEditAsObservable().Subscribe([&](const std::string& s) { ends.push_back(s); });
    // The text set silently beforehand arrives as the first report, since subscribing delivers the
    // current value.
    EXPECT_EQ(changes, std::vector<std::string>{"7"});

    events->TextEntered("1");
    EXPECT_EQ(field.GetText(), "7") << "not focused: typing goes nowhere";
    EXPECT_FALSE(events->WantsTextInput());

    Script().Tap({200, 130});
    rt.RunFrames(2);
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(events->WantsTextInput());
    // Starting from "7", the characters are taken one at a time: 1 is added, a and the minus are
    // dropped, 2 and 3 are added, and 4 and 5 exceed the limit of four.
    events->TextEntered("1a-2345");
    EXPECT_EQ(field.GetText(), "7123") << "letters and a late minus dropped, four characters at most";
    events->KeyPressed(TextKey::Backspace);
    EXPECT_EQ(field.GetText(), "712");
    // Deleting a character leaves the edit open; Enter ends it and reports the text once.
    EXPECT_TRUE(ends.empty());
    events->KeyPressed(TextKey::Enter);
    EXPECT_EQ(ends, std::vector<std::string>{"712"});
    EXPECT_FALSE(field.IsFocused());

    // A press elsewhere also ends an edit.
    Script().Tap({200, 130}).WaitFrames(2).Tap({500, 900});
    rt.RunFrames(6);
    // The second edit changed nothing, yet its end is reported too, so the same text appears
    // twice.
    EXPECT_EQ(ends, (std::vector<std::string>{"712", "712"}));
    EXPECT_EQ(changes.back(), "712");
}

TEST_F(WidgetsTest, ButtonTintsItsGraphicWhilePressedAndWhenDisabled) {
    GameObject& canvas = MakeCanvas("Canvas");
    Button& button = MakeButton(canvas, "Button", {0, 0, 100, 100});
    auto* image = button.GetGameObject().GetComponent<Image>();
    image->SetColor({0, 0, 0, 1});  // a silhouette set by code survives every tint
    // The two waits leave room for one check while the pointer is held on the button and one after
    // it has moved off, before the release.
    Script().Press({50, 50}).WaitFrames(3).MoveTo({300, 300}).WaitFrames(3).Release();
    rt.RunFrames(2);
    EXPECT_EQ(image->Tint(), button.PressedColor());
    rt.RunFrames(4);
    EXPECT_EQ(image->Tint(), button.NormalColor()) << "dragged off: no longer shown pressed";
    button.SetInteractable(false);
    rt.Step();
    EXPECT_EQ(image->Tint(), button.DisabledColor());
    // The tint is kept apart from the image's own colour. The test reads the tint directly,
    // because on black no tint would be visible in the result.
    EXPECT_EQ(image->GetColor(), (Color{0, 0, 0, 1}));
}

}  // namespace
}  // namespace Engine::Testing
