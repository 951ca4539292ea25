/*
 * Runs the same tests over six kinds of media element, then a few for what is special to audio,
 * widget and state. Each row of kMediaCases holds two factories, one for a default object and one
 * that reads a tag, plus the XML expected of that kind. The tests work through QLMediaElement
 * pointers and cover the order of children, the reading of attributes and who owns an effect,
 * source or behaviors object.
 */
#include "ElementTestSupport.h"
#include "ModelTestSupport.h"

#include "model/QLBehaviors.h"
#include "model/QLMediaElements.h"
#include "model/QLSource.h"
#include "model/QLWidget.h"

#include <gtest/gtest.h>

#include <functional>

using modeltest::CountedEffect;
using modeltest::openTagOf;
using modeltest::readFirst;
using modeltest::xmlOf;

namespace {

// The Source of each element is an identifier, so that it writes its text alone.
const char kSource[] = "<Source>clip</Source>";

struct MediaCase {
    const char* name;
    std::function<std::unique_ptr<QLMediaElement>()> make;
    std::function<std::unique_ptr<QLMediaElement>(const std::string&)> read;
    const char* attributes;   // after the common attributes
    const char* withEffect;   // the children with an effect held; null when none is kept
};

// GoogleTest finds this by its name and prints the case name in messages instead of the raw bytes
// of the struct.
void PrintTo(const MediaCase& c, std::ostream* os)
{
    *os << c.name;
}

// Both lambdas build a T and return it as a pointer to the base class, so one table can hold all
// kinds.
template <typename T>
MediaCase mediaCase(const char* name, const char* attributes, const char* withEffect)
{
    return {name, [] { return std::make_unique<T>(); },
            [](const std::string& xml) { return readFirst<T>(xml); }, attributes, withEffect};
}

std::string withSource(const char* children)
{
    std::string text = children;
    // Replaces the first capital S, so the children text must not have one before the placeholder:
    // "<Behaviors/>S" becomes "<Behaviors/><Source>clip</Source>".
    text.replace(text.find("S"), 1, kSource);
    return text;
}

// Document writes its effect before the behaviors, unlike the other kinds that take one. Audio has
// no Reflection to write, and a null last entry means that setEffect must refuse.
const MediaCase kMediaCases[] = {
    mediaCase<QLImage>("Image", " Reflection=\"None\"", "<Behaviors/><CountedEffect/>S"),
    mediaCase<QLDocumentFile>("Document", " Reflection=\"None\"", "<CountedEffect/><Behaviors/>S"),
    mediaCase<QLAudio>("Audio", "", "<Behaviors/><CountedEffect/>S"),
    mediaCase<QLVideo>("Video", " Reflection=\"None\"", "<Behaviors/><CountedEffect/>S"),
    mediaCase<QLFlash>("Flash", " Reflection=\"None\"", nullptr),
    mediaCase<QLWidget>("Widget", " Reflection=\"None\"", nullptr),
};

class MediaElement : public testing::TestWithParam<MediaCase> {};

std::string childrenWithoutEffect(const MediaCase& c)
{
    std::string children = std::string("<Behaviors/>") + kSource;
    return c.name == std::string("Widget") ? children + "<State/>" : children;
}

}  // namespace

TEST_P(MediaElement, WritesItsAttributesAndChildrenInItsOrder)
{
    std::unique_ptr<QLMediaElement> element = GetParam().make();
    // This has to be set for the source to write its path as plain text, as kSource expects.
    element->source()->setPathIsID(true);
    element->source()->setPath("clip");
    EXPECT_EQ(element->name(), GetParam().name);
    EXPECT_EQ(xmlOf(*element), openTagOf(*element, GetParam().name) + GetParam().attributes +
                                   ">" + childrenWithoutEffect(GetParam()) + "</" +
                                   GetParam().name + ">");
}

TEST_P(MediaElement, KeepsAndWritesAnEffectOnlyWhenItsKindTakesOne)
{
    std::unique_ptr<QLMediaElement> element = GetParam().make();
    element->source()->setPathIsID(true);
    element->source()->setPath("clip");
    int destroyed = 0;
    auto* effect = new CountedEffect(&destroyed);
    bool kept = element->setEffect(effect);
    EXPECT_EQ(kept, GetParam().withEffect != nullptr);
    std::string xml = xmlOf(*element);
    if (kept) {
        EXPECT_NE(xml.find(withSource(GetParam().withEffect)), std::string::npos) << xml;
        int second = 0;
        // An accepted effect belongs to the element: replacing it destroys the first one, and
        // destroying the element destroys the second. The reset comes inside this block because
        // the effect counts into the local variable second.
        element->setEffect(new CountedEffect(&second));
        EXPECT_EQ(destroyed, 1);
        element.reset();
        EXPECT_EQ(second, 1);
    } else {
        EXPECT_EQ(element->getEffect(), nullptr);
        EXPECT_EQ(xml.find("CountedEffect"), std::string::npos) << xml;
        // A refused effect still belongs to the caller, so the test deletes it.
        delete effect;
    }
}

TEST_P(MediaElement, ReadsTheCommonAttributesAndReflection)
{
    // The two reflection attributes differ in case and are distinct names in XML; the capitalised
    // one must win. Source is a child element, so the attribute of that name leaves the path
    // empty.
    std::string tag = std::string("<") + GetParam().name +
                      " Left=\"5\" Reflection=\"XAxis\" reflection=\"YAxis\" Source=\"x\"/>";
    std::unique_ptr<QLMediaElement> element = GetParam().read(tag);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->leftElement()->left(), "5");
    EXPECT_EQ(element->reflectionElement()->reflection(), "XAxis");
    EXPECT_EQ(element->source()->path(), "");
}

TEST_P(MediaElement, ReplacesItsBehaviorsAndSourceButRefusesNone)
{
    std::unique_ptr<QLMediaElement> element = GetParam().make();
    auto* source = new QLSource;
    EXPECT_TRUE(element->setSource(source));
    EXPECT_EQ(element->source(), source);
    EXPECT_FALSE(element->setSource(nullptr));
    EXPECT_EQ(element->source(), source);
    auto* behaviors = new QLBehaviors;
    EXPECT_TRUE(element->setBehaviors(behaviors));
    // Setting the object already held must succeed without freeing it.
    EXPECT_TRUE(element->setBehaviors(behaviors));
    EXPECT_EQ(element->behaviors(), behaviors);
    // The element already holds this source, so the current element must be a plain reference; a
    // second owner would free it twice.
    element->setCurrentElement(source);
    EXPECT_EQ(element->currentElement(), source);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MediaElement, testing::ValuesIn(kMediaCases),
                         [](const testing::TestParamInfo<MediaCase>& info) {
                             // The kind becomes the last part of the test name, so names in the
                             // table must be unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST(Audio, ReadsAReflectionThatItDoesNotWrite)
{
    auto audio = readFirst<QLAudio>("<Audio Reflection=\"XAxis\"/>");
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->reflectionElement()->reflection(), "XAxis");
    EXPECT_EQ(xmlOf(*audio).find("Reflection"), std::string::npos);
}

TEST(State, WritesItsTextOrNothing)
{
    QLState state;
    EXPECT_EQ(xmlOf(state), "<State/>");
    state.setState("{\"score\":3}");
    EXPECT_EQ(xmlOf(state), "<State>{\"score\":3}</State>");
}

TEST(Widget, TakingAStateFreesTheOneHeld)
{
    QLWidget widget;
    auto* state = new QLState;
    state->setState("kept");
    widget.setState(state);
    // Null is ignored: the widget keeps its state and goes on writing it.
    widget.setState(nullptr);
    EXPECT_EQ(widget.state(), state);
    EXPECT_NE(xmlOf(widget).find("<State>kept</State>"), std::string::npos);
}
