/*
 * Keeps the document's current style and the selected objects in step, in both directions. A style
 * notification of the layer's own document runs a handler that copies the value onto the selected
 * objects; writeSelectionStyle() goes the other way, walking the selection and writing its shared
 * values to the document. The write helpers hold a Suspension of the matching observer, so that a
 * value read from the selection does not come back as a change to it. Both sides share mObservers,
 * indexed by Observed. The stroke width's observer is started not by startObserving() but by the
 * first width write.
 */
#include "canvas/QLSelectionStyleSync.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLDocumentStyleNotifications.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLLayerSelection.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLShapeGroup.h"
#include "drawables/QLTextShape.h"
#include "geometry/ColorAdditions.h"

#include <algorithm>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

using platform::Color;

namespace {

constexpr quint32 kTextTool = 3002;

// What asTextShape() answers, told by the object's flag instead of a call.
const QLTextShape* textShapeOf(const QLDrawableElement& object)
{
    // The static cast relies on isTextShape() being true of QLTextShape objects alone; an object
    // of another class answering true would be read as one.
    return object.isTextShape() ? static_cast<const QLTextShape*>(&object) : nullptr;
}

bool isTextShape(const QLDrawableRef& object)
{
    // Null counts as no text, which lets callers pass a single selection or press target that may
    // be missing.
    return object != nullptr && object->isTextShape();
}

bool isTextOrLabelType(const QLDrawableElement& object)
{
    // Goes by element type, so a label that is no QLTextShape passes here, while asTextObject()
    // gives null for it.
    return object.elementType() == kQLElementTypeTextShape || object.elementType() == kQLElementTypeWidgetLabel;
}

// A text box or a label drawn as text: what answers the font messages.
QLTextShape* asTextObject(const QLDrawableRef& object)
{
    return isTextOrLabelType(*object) ? dynamic_cast<QLTextShape*>(object.get()) : nullptr;
}

bool isRealColour(const std::optional<Color>& colour)
{
    return colour && !isClearColor(*colour);
}

std::optional<Color> fillOf(const QLDrawableElement& object)
{
    if (const QLTextShape* text = textShapeOf(object))
        return text->textColor();
    return object.fillColor();
}

template <class T>
bool same(const T& a, const T& b)
{
    return a == b;
}

// As operator== (component by component, NaN never equal), the four at once.
bool same(const Color& a, const Color& b)
{
#if defined(__SSE__)
    const __m128 left = _mm_setr_ps(a.red(), a.green(), a.blue(), a.alpha());
    const __m128 right = _mm_setr_ps(b.red(), b.green(), b.blue(), b.alpha());
    // Each equal component sets one bit, red lowest: all four give 0xf, and a difference in alpha
    // alone gives 0x7.
    return _mm_movemask_ps(_mm_cmpeq_ps(left, right)) == 0xf;
#else
    return a == b;
#endif
}

// The value shared by all the values taken: the first one, unless a later one differs.
template <class T>
class Common {
public:
    // Taking 2, 2, 3 ends mixed with no value; 2, none, 2 gives 2.
    void take(const T& value)
    {
        // Once mixed it stays so.
        if (mMixed)
            return;
        if (!mValue)
            mValue = value;
        else if (!same(value, *mValue))
            mMixed = true;
    }
    // No value takes no part.
    void take(const std::optional<T>& value)
    {
        if (!mMixed && value)
            take(*value);
    }
    bool mixed() const { return mMixed; }
    // Empty when mixed and also when nothing was taken; mixed() tells the two apart.
    std::optional<T> value() const { return mMixed ? std::nullopt : mValue; }

private:
    std::optional<T> mValue;
    bool mMixed = false;
};

void applyStrokeWidth(QLDrawableElement& object, int width)
{
    if (auto* shape = dynamic_cast<QLDrawableShape*>(&object))
        shape->invalidateHitCache();
    // A group passes the width down at every depth, and its own width is left alone.
    if (auto* group = dynamic_cast<QLShapeGroup*>(&object)) {
        for (const QLDrawableRef& member : group->groupObjects())
            applyStrokeWidth(*member, width);
        return;
    }
    object.setStrokeWidth(width);
}

}  // namespace

// What the mouse-up write takes from the selected leaf objects (every group opened),
// gathered in one walk.
struct QLSelectionStyleSync::LeafStyle {
    // Null until a leaf is taken, which is how writeSelectionStyle() sees that there is none.
    QLDrawableRef first;
    bool several = false;
    bool allText = true;

    // Inline: it runs for every selected leaf. Once the stroke and width differ and a leaf
    // was no text (so several were taken), only the fill is left to compare. Nothing is
    // stored while the values stay, so that leaves do not wait on each other.
    Q_ALWAYS_INLINE void take(const QLDrawableRef& leaf)
    {
        // Two mixed values need at least two leaves, and allText is already false, so everything
        // but the fill is final here.
        if (mOnlyFillOpen) {
            if (!mFill.mixed() && isColoured(*leaf))
                takeFill(*leaf, textShapeOf(*leaf));
            return;
        }
        if (first == nullptr)
            first = leaf;
        else
            several = true;
        takeAll(*leaf);
    }
    // Clear when the colours differ or none has one; fill is a text box's text colour.
    Color stroke() const { return mStroke.value().value_or(Color::clearColor()); }
    Color fill() const { return mFill.value().value_or(Color::clearColor()); }
    // -1 when the widths differ or none has one.
    int width() const { return mWidth.value().value_or(-1); }

private:
    // Images, media and widgets have no say in the colours.
    static bool isColoured(const QLDrawableElement& object) { return object.elementType() <= kQLElementTypeTextShape; }
    void takeAll(const QLDrawableElement& object)
    {
        const QLTextShape* text = textShapeOf(object);
        allText = allText && text != nullptr;
        if (isColoured(object)) {
            mStroke.take(object.strokeColor());
            takeFill(object, text);
        }
        // -1 means no width to compare: widths 3, -1, 3 give 3, while 3 and 5 give -1 through
        // width().
        if (object.strokeWidth() != -1)
            mWidth.take(object.strokeWidth());
        // Computed after both values are taken, so the short path starts with the next leaf.
        mOnlyFillOpen = mStroke.mixed() && mWidth.mixed() && !allText;
    }
    Q_ALWAYS_INLINE void takeFill(const QLDrawableElement& object, const QLTextShape* text)
    {
        if (!mFill.mixed())
            mFill.take(text != nullptr ? std::optional<Color>(text->textColor()) : object.fillColor());
    }

    Common<Color> mStroke;
    Common<Color> mFill;
    Common<int> mWidth;
    bool mOnlyFillOpen = false;
};

// The smallest opacity (at most 1) of the selection as grouping lists it, and whether a
// text box or label is among those objects.
struct QLSelectionStyleSync::MemberStyle {
    double opacity = 1.0;
    bool textOrLabel = false;

    // As std::min and ||, storing only on a change.
    Q_ALWAYS_INLINE void take(const QLDrawableRef& member)
    {
        const QLDrawableElement& object = *member;
        // Opacities 0.7, 0.4 and 1 give 0.4; starting from 1 caps the result when a value is above
        // it.
        if (object.opacity() < opacity)
            opacity = object.opacity();
        if (!textOrLabel && isTextOrLabelType(object))
            textOrLabel = true;
    }
};

// Hands each object of a walk to a style, inline at every call of the walk.
template <class Style>
struct Taking {
    // A reference, so the walk's const visitor still fills the caller's style, which must outlive
    // the walk.
    Style& style;
    Q_ALWAYS_INLINE void operator()(const QLDrawableRef& object) const { style.take(object); }
};

// Removes the observer of one name and adds it again when it ends. The stroke width's
// observer is added even when it was not there, which is how it first joins.
class QLSelectionStyleSync::Suspension {
public:
    // mRestores is read before the reset: an observer that was off stays off afterwards, the
    // stroke width's excepted.
    Suspension(QLSelectionStyleSync& sync, Observed observed)
        : mSync(sync)
        , mObserved(observed)
        , mRestores(sync.mObservers[observed].isActive() || observed == StrokeWidth)
    {
        sync.mObservers[observed].reset();
    }
    ~Suspension()
    {
        if (mRestores)
            mSync.observe(mObserved);
    }
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;

private:
    QLSelectionStyleSync& mSync;
    Observed mObserved;
    bool mRestores;
};

QLSelectionStyleSync::QLSelectionStyleSync(QLElementDrawingToolLayer& layer)
    : mLayer(layer)
{
}

const std::array<QLSelectionStyleSync::ObservedName, QLSelectionStyleSync::ObservedCount>&
QLSelectionStyleSync::observedTable()
{
    // observe() and observedNames() look rows up by Observed value, so the rows must stay in the
    // order of that enumeration. Names are held as pointers and read only at use.
    static const std::array<ObservedName, ObservedCount> table = {{
        {&kStrokeColorDidChanged, &QLSelectionStyleSync::strokeColorChanged},
        {&kFillColorDidChanged, &QLSelectionStyleSync::fillColorChanged},
        {&kTextStrokeColorDidChanged, &QLSelectionStyleSync::textStrokeColorChanged},
        {&kTextFillColorDidChanged, &QLSelectionStyleSync::textFillColorChanged},
        {&kCurrentOpacityDidChangeNotification, &QLSelectionStyleSync::opacityChanged},
        {&kCurrentFontNameDidChangeNotification, &QLSelectionStyleSync::fontNameChanged},
        {&kCurrentFontSizeDidChangeNotification, &QLSelectionStyleSync::fontSizeChanged},
        {&kStrokeWodthDidChanged, &QLSelectionStyleSync::strokeWidthChanged},
    }};
    return table;
}

void QLSelectionStyleSync::startObserving()
{
    // Stops short of StrokeWidth, so that must stay the last value; its observer joins with the
    // first writeStrokeWidth().
    for (int observed = StrokeColor; observed < StrokeWidth; ++observed)
        observe(Observed(observed));
}

void QLSelectionStyleSync::stopObserving()
{
    for (platform::ObserverToken& token : mObservers)
        token.reset();
}

QStringList QLSelectionStyleSync::observedNames() const
{
    QStringList names;
    for (int observed = 0; observed < ObservedCount; ++observed)
        if (mObservers[std::size_t(observed)].isActive())
            names.append(*observedTable()[std::size_t(observed)].name);
    names.sort();
    return names;
}

// The callback keeps a plain this pointer, so the token in mObservers must not outlive this
// object. It finds the handler through the table at each call.
void QLSelectionStyleSync::observe(Observed observed)
{
    // Small enough a capture for the callback to hold it without allocating.
    mObservers[observed] = platform::NotificationCenter::defaultCenter().addObserver(
        *observedTable()[observed].name, nullptr,
        [this, observed](const platform::Notification& note) { (this->*observedTable()[observed].handler)(note); });
}

bool QLSelectionStyleSync::isOwnDocument(const platform::Notification& note) const
{
    const QLCanvasDocument* document = mLayer.document();
    // Compares addresses with the pointer carried in the note. False when the layer has no
    // document, so handlers that pass this test use document() without another.
    return document != nullptr
        && note.userInfo.value(kCurrentDocumentKey).value<void*>() == static_cast<const void*>(document);
}

bool QLSelectionStyleSync::isOwnChange(const QString& name, const platform::Notification& note) const
{
    return note.name == name && isOwnDocument(note);
}

void QLSelectionStyleSync::strokeColorChanged(const platform::Notification& note)
{
    if (!isOwnChange(kStrokeColorDidChanged, note))
        return;
    // A temporary group is one object in this list and is given the colour itself.
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjects())
        object->setStrokeColor(mLayer.document()->strokeColor());
    mLayer.layerSelection().refreshSelectedObjects();
}

void QLSelectionStyleSync::fillColorChanged(const platform::Notification& note)
{
    if (!isOwnChange(kFillColorDidChanged, note))
        return;
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjects())
        object->setFillColor(mLayer.document()->fillColor());
    mLayer.layerSelection().refreshSelectedObjects();
}

void QLSelectionStyleSync::textStrokeColorChanged(const platform::Notification& note)
{
    if (!isOwnChange(kTextStrokeColorDidChanged, note))
        return;
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjects())
        object->setStrokeColor(mLayer.document()->textStrokeColor());
    mLayer.layerSelection().refreshSelectedObjects();
}

void QLSelectionStyleSync::textFillColorChanged(const platform::Notification& note)
{
    if (!isOwnChange(kTextFillColorDidChanged, note))
        return;
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjects())
        object->setFillColor(mLayer.document()->textFillColor());
    mLayer.layerSelection().refreshSelectedObjects();
}

void QLSelectionStyleSync::opacityChanged(const platform::Notification& note)
{
    if (!isOwnDocument(note))
        return;
    // Goes to a temporary group's members one by one, unlike the colours, which are given to the
    // group.
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjectsForGrouping())
        object->setOpacityValue(mLayer.document()->opacity());
    mLayer.layerSelection().refreshSelectedObjects();
}

void QLSelectionStyleSync::fontNameChanged(const platform::Notification& note)
{
    if (!isOwnChange(kCurrentFontNameDidChangeNotification, note))
        return;
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjectsForGrouping())
        if (QLTextShape* text = asTextObject(object))
            text->setCurrentFontName(mLayer.document()->currentFontName());
    mLayer.layerSelection().refreshSelectedObjects();
}

void QLSelectionStyleSync::fontSizeChanged(const platform::Notification& note)
{
    if (!isOwnChange(kCurrentFontSizeDidChangeNotification, note))
        return;
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjectsForGrouping())
        if (auto* text = dynamic_cast<QLTextShape*>(object.get()))
            text->setCurrentFontSize(mLayer.document()->currentFontSize());
    mLayer.layerSelection().refreshSelectedObjects();
}

void QLSelectionStyleSync::strokeWidthChanged(const platform::Notification& note)
{
    // Needs exactly one selected object, which may be a temporary group holding several.
    if (!isOwnDocument(note) || mLayer.singleSelection() == nullptr)
        return;
    // The list is taken before deselectAll(), which empties the selection it is read from. The
    // undo record is started before anything changes and committed once the new selection stands.
    const QList<QLDrawableRef> objects = mLayer.selectedAvailableObjectsForGrouping();
    mLayer.recordSelectionForUndo();
    mLayer.deselectAll();
    const int width = mLayer.document()->strokeWidth();
    for (const QLDrawableRef& object : objects)
        applyStrokeWidth(*object, width);
    // One object is selected again directly. Several are put into a new temporary group, and
    // topObject() is then taken to be that group, so nothing may be added on top in between.
    if (objects.size() == 1) {
        mLayer.addToSelection(objects.first());
    } else if (objects.size() > 1) {
        mLayer.createAndAddTempGroupWithObjects(objects);
        mLayer.addToSelection(mLayer.topObject());
    }
    mLayer.layerSelection().scrollToSelection();
    mLayer.commitSelectionUndoWithActionName(QStringLiteral("StrokeWidth Changed"));
}

void QLSelectionStyleSync::writeStrokeColor(const std::optional<Color>& colour, bool text)
{
    // The text flag picks both the observer and the setter, and the two must match, or the write
    // would reach a handler and recolour the selection.
    Suspension suspended(*this, text ? TextStrokeColor : StrokeColor);
    if (text)
        mLayer.document()->setTextStrokeColor(colour);
    else
        mLayer.document()->setStrokeColor(colour);
}

void QLSelectionStyleSync::writeFillColor(const std::optional<Color>& colour, bool text)
{
    Suspension suspended(*this, text ? TextFillColor : FillColor);
    if (text)
        mLayer.document()->setTextFillColor(colour);
    else
        mLayer.document()->setFillColor(colour);
}

void QLSelectionStyleSync::writeStrokeWidth(int width)
{
    // Adds the observer even if it was not there, so the first call here starts the listening to
    // width changes.
    Suspension suspended(*this, StrokeWidth);
    mLayer.document()->setStrokeWidth(width);
}

void QLSelectionStyleSync::takeStyleFromPressedObject(const QLDrawableRef& selection, const QLDrawableRef& target)
{
    if (selection == nullptr || selection->requireRenderingView() || mLayer.document() == nullptr)
        return;
    // The pressed target decides between text and shape colours; the values themselves come from
    // the selection.
    const bool text = isTextShape(target);
    // An object without a colour leaves the document's colour as it is, whereas the width is
    // written in any case, -1 included.
    if (selection->strokeColor())
        writeStrokeColor(selection->strokeColor(), text);
    if (selection->fillColor())
        writeFillColor(selection->fillColor(), text);
    writeStrokeWidth(selection->strokeWidth());
}

// Needs a document, which writeSelectionStyle() has tested. Stores the previous colours and width
// first, then writes the current style.
void QLSelectionStyleSync::writePreviousStyle(const LeafStyle& leaves)
{
    QLCanvasDocument* doc = mLayer.document();
    const Color stroke = leaves.stroke();
    const Color fill = leaves.fill();
    const int width = leaves.width();
    const bool allText = leaves.allText;
    const QLShapeGroup* group = mLayer.selectionLists().topTemporaryGroup();
    const QList<QLDrawableRef> members = group != nullptr ? group->groupObjects() : QList<QLDrawableRef>();
    const auto fromTop = members.crbegin();
    const auto bottom = members.crend();

    // Clear may also mean that the colours differ. A red and a blue stroke give clear, and the
    // first real colour from the end of the member list becomes the previous one; without any, the
    // old previous colour stays.
    if (isClearColor(stroke)) {
        const auto member =
            std::find_if(fromTop, bottom, [](const QLDrawableRef& m) { return isRealColour(m->strokeColor()); });
        if (member != bottom) {
            if (isTextShape(*member))
                doc->setPreviousTextStrokeColor((*member)->strokeColor());
            else
                doc->setPreviousStrokeColor((*member)->strokeColor());
        }
    } else if (allText) {
        doc->setPreviousTextStrokeColor(stroke);
    } else {
        doc->setPreviousStrokeColor(stroke);
    }

    if (isClearColor(fill)) {
        const auto member =
            std::find_if(fromTop, bottom, [](const QLDrawableRef& m) { return isRealColour(m->fillColor()); });
        if (member != bottom) {
            if (isTextShape(*member))
                doc->setPreviousTextFillColor((*member)->fillColor());
            else
                doc->setPreviousFillColor((*member)->fillColor());
        }
    } else if (allText) {
        doc->setPreviousTextFillColor(fill);
    } else {
        doc->setPreviousFillColor(fill);
    }

    // Members of widths 2 and 6 give width -1, so 6, the one nearest the end, is remembered.
    // Without a group, or with no width among the members, -1 itself is stored.
    int previousWidth = width;
    if (width == -1 && group != nullptr) {
        const auto member =
            std::find_if(fromTop, bottom, [](const QLDrawableRef& m) { return m->strokeWidth() != -1; });
        if (member != bottom)
            previousWidth = (*member)->strokeWidth();
    }
    doc->setPreviousStrokeWidth(previousWidth);

    // The current style gets the shared values, clear or -1 where they differ, even when a
    // member's value was remembered above.
    writeStrokeColor(stroke, allText);
    writeFillColor(fill, allText);
    writeStrokeWidth(width);
}

void QLSelectionStyleSync::writeSelectionStyle()
{
    QLCanvasDocument* doc = mLayer.document();
    if (doc == nullptr)
        return;
    // The selection, walked once for the whole write.
    LeafStyle leaves;
    MemberStyle memberStyle;
    // Fills both styles at once: the grouping members give opacity and the text flag, the leaves
    // give colours and width. A permanent group is thus one member with all its leaves.
    mLayer.selectionLists().forEachSelectedMemberAndLeaf(Taking<MemberStyle>{memberStyle}, Taking<LeafStyle>{leaves});
    const QList<QLDrawableRef> members = mLayer.selectedAvailableObjectsForGrouping();
    const QLDrawableRef single = mLayer.singleSelection();
    // Both the text and the shape colours are cleared and the width becomes -1; the previous
    // values and the opacity are not touched.
    if (single != nullptr && single->requireRenderingView()) {
        writeStrokeColor(Color::clearColor(), true);
        writeFillColor(Color::clearColor(), true);
        writeStrokeColor(Color::clearColor(), false);
        writeFillColor(Color::clearColor(), false);
        writeStrokeWidth(-1);
    } else if (leaves.first == nullptr) {
        // There is no leaf to read, so the remembered style returns. Either the tool or the
        // toolbar is enough to choose the text colours, and in that case the width is left alone.
        if (doc->activeTool() == kTextTool || doc->currentToolbarIdentifier() == QLCanvasDocument::kTextToolbar) {
            doc->setTextFillColor(doc->previousTextFillColor());
            doc->setTextStrokeColor(doc->previousTextStrokeColor());
        } else {
            doc->setFillColor(doc->previousFillColor());
            doc->setStrokeColor(doc->previousStrokeColor());
            doc->setStrokeWidth(doc->previousStrokeWidth());
        }
    } else {
        if (!leaves.several) {
            const QLDrawableRef& object = leaves.first;
            const bool text = isTextShape(object);
            const std::optional<Color> stroke = object->strokeColor();
            const std::optional<Color> fill = fillOf(*object);
            // Clear or missing colours do not overwrite the remembered ones, so a later empty
            // selection gets back the last real colour.
            if (isRealColour(stroke))
                text ? doc->setPreviousTextStrokeColor(stroke) : doc->setPreviousStrokeColor(stroke);
            if (isRealColour(fill))
                text ? doc->setPreviousTextFillColor(fill) : doc->setPreviousFillColor(fill);
            if (object->strokeWidth() != -1)
                doc->setPreviousStrokeWidth(object->strokeWidth());
            // Asked of the selected object, not of the leaf: the two differ when the leaf sits in
            // a group.
            const bool textSelected = isTextShape(single);
            writeStrokeColor(stroke, textSelected);
            writeFillColor(fill, textSelected);
            writeStrokeWidth(object->strokeWidth());
        } else {
            writePreviousStyle(leaves);
        }
        // Holds to the end of this branch. Otherwise the smallest opacity would go back to the
        // selected objects and level those that differ.
        Suspension suspended(*this, Opacity);
        doc->setOpacityValue(memberStyle.opacity);
    }
    // Both calls need a text or label in the list: with none, the bold, italic, underline and
    // bullet states stay as they were.
    if (memberStyle.textOrLabel) {
        updateFontControlStatus(members);
        selectedTextObjectsBIUStatus(members);
    }
    textFontStatusOfTextObjects(members);
}

QLSelectionStyleSync::LeafStyle QLSelectionStyleSync::styleOf(const QList<QLDrawableRef>& objects)
{
    // Takes the objects as given, so a group is read as one object and not opened.
    LeafStyle style;
    for (const QLDrawableRef& object : objects)
        style.take(object);
    return style;
}

Color QLSelectionStyleSync::strokeColorForObjects(const QList<QLDrawableRef>& objects)
{
    return styleOf(objects).stroke();
}

Color QLSelectionStyleSync::fillColorForObjects(const QList<QLDrawableRef>& objects)
{
    return styleOf(objects).fill();
}

int QLSelectionStyleSync::strokeWidthForObjects(const QList<QLDrawableRef>& objects)
{
    return styleOf(objects).width();
}

bool QLSelectionStyleSync::isTextOrLabelAmong(const QList<QLDrawableRef>& objects)
{
    return std::any_of(objects.cbegin(), objects.cend(),
                       [](const QLDrawableRef& object) { return isTextOrLabelType(*object); });
}

void QLSelectionStyleSync::textFontStatusOfTextObjects(const QList<QLDrawableRef>& objects)
{
    QLCanvasDocument* doc = mLayer.document();
    if (doc == nullptr || objects.isEmpty())
        return;
    QString name;
    int size = 0;
    qsizetype sameName = 0;
    qsizetype sameSize = 0;
    bool editing = false;
    for (const QLDrawableRef& object : objects) {
        // One object of another type ends the whole call, with the document's font untouched.
        if (!isTextOrLabelType(*object))
            return;
        const QLTextShape* text = textShapeOf(*object);
        // A label not drawn as text is skipped here but still counted in objects.size(), so the
        // counts below fall short and no common font is reported.
        if (text == nullptr)
            continue;
        editing = editing || (object->elementType() == kQLElementTypeTextShape && text->activeEditor() != nullptr);
        const QString objectName = text->combinedFontName();
        const int objectSize = text->combinedFontSize();
        // The first object with a name, and the first with a size other than 0, set what the
        // others are compared with.
        if (name.isNull())
            name = objectName;
        if (size == 0)
            size = objectSize;
        // Sizes 12 and 12 count 2 of 2; 12 and 18 count 1 of 2, so -1 is written below.
        sameName += !name.isNull() && objectName == name ? 1 : 0;
        sameSize += size != 0 && objectSize == size ? 1 : 0;
    }
    // While a box is edited its editing position's font is the document's.
    const bool textOrLabel = isTextOrLabelAmong(objects);
    if (editing && textOrLabel)
        return;
    // Both observers are away while the setters run; otherwise the written font would be applied
    // to the selected texts.
    Suspension nameSuspended(*this, FontName);
    Suspension sizeSuspended(*this, FontSize);
    if (textOrLabel) {
        doc->setCurrentFontName(sameName == objects.size() ? name : QString(""));
        doc->setCurrentFontSize(sameSize == objects.size() ? size : -1);
    } else {
        if (doc->currentFontName().isEmpty())
            doc->setCurrentFontName(doc->fontNameBeforeEmpty());
        if (doc->currentFontSize() == -1)
            doc->setCurrentFontSize(doc->fontSizeBeforeEmpty());
    }
}

void QLSelectionStyleSync::selectedTextObjectsBIUStatus(const QList<QLDrawableRef>& objects)
{
    QLCanvasDocument* doc = mLayer.document();
    if (doc == nullptr)
        return;
    qsizetype bold = 0;
    qsizetype italic = 0;
    qsizetype underline = 0;
    qsizetype bullet = 0;
    for (const QLDrawableRef& object : objects) {
        const QLTextShape* text = asTextObject(object);
        if (text == nullptr)
            continue;
        bold += text->hasAllBold() ? 1 : 0;
        italic += text->hasAllItalic() ? 1 : 0;
        underline += text->hasAllUnderline() ? 1 : 0;
        bullet += text->hasBullet() ? 1 : 0;
    }
    // Compared with all objects, not only texts: two bold boxes and a picture give 2 of 3, so bold
    // is off. An empty list would give 0 of 0 and turn the states on; writeSelectionStyle() calls
    // this only with a text or label present.
    const qsizetype n = objects.size();
    doc->setIsBold(bold == n);
    doc->setIsItalic(italic == n);
    doc->setIsUnderline(underline == n);
    doc->setIsNoBulletEnabled(bullet == n);
    // Posted after the four states are set, so whoever listens reads the new ones.
    platform::NotificationCenter::defaultCenter().post(kQLUpdateToolBarStatusNotification, &mLayer);
}

void QLSelectionStyleSync::updateFontControlStatus(const QList<QLDrawableRef>& objects)
{
    QLCanvasDocument* doc = mLayer.document();
    if (doc == nullptr)
        return;
    bool bold = false;
    bool italic = false;
    for (const QLDrawableRef& object : objects) {
        if (const QLTextShape* text = asTextObject(object)) {
            // One text that supports bold is enough to enable it, whereas the bold state itself
            // needs every object to be bold.
            bold = bold || text->supportsBold();
            italic = italic || text->supportsItalic();
        }
    }
    doc->setIsBoldEnabled(bold);
    doc->setIsItalicEnabled(italic);
}
