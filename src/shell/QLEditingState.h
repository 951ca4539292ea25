#pragma once

#include "shell/QLBaseState.h"

#include <QString>

class QImage;
class QLCanvasDrawing;
class QWidget;

// The toolbar requests of the modes that edit pages on the canvas (edit and split screen):
// the main, drawing, general-properties and text toolbars act on the active layer, the
// active tool and the text being typed. Split screen differs in a few rules.
class QLEditingState : public QLBaseState {
public:
    enum class Variant { kEdit, kSplitScreen };

    static constexpr int kBadgeSize = 32;
    static constexpr const char* kPageLimitMessageKey = "PAGE_LIMIT_STR";
    static constexpr const char* kPreviousPageToolTipKey = "MAINTOOL_BAR_PREV_PAGE";
    static constexpr const char* kShowAllPagesToolTipKey = "MAINTOOL_BAR_SHOW_ALL_PAGE";
    static constexpr const char* kNextPageToolTipKey = "MAINTOOL_BAR_NEXT_PAGE";
    static constexpr const char* kAddPageToolTipKey = "MAINTOOL_BAR_ADD_PAGE";
    static constexpr const char* kNextPageImage = "Next.png";
    static constexpr const char* kNewPageImage = "NewPage.png";
    // The property of a page control that names its picture.
    static constexpr const char* kPageControlImageProperty = "imageName";

    QLEditingState(QLStateMachine& machine, Variant variant);

    void performMainToolbarActionForTag(int tag) override;
    bool validateMainToolbarItemWithTag(int tag) override;
    void performDrawingToolbarActionForTag(int tag) override;
    void performGPToolbarActionForTag(int tag) override;
    bool validateGeneralPropertiesToolbarWithTag(int tag) override;
    void didSelectTextTool(QAbstractButton* sender, int tag) override;
    // A tag outside the text toolbar is logged as invalid and answered NO.
    bool validateTextToolbarWithTag(int tag) override;
    bool isToolbarWithTagActive(int tag) override;

    // Page controls: 63 previous, 64 the badge (opens the storyboard), 65 next or add page.
    bool validatePageControl(QAbstractButton* control) override;
    void performPageAction(QAbstractButton* control) override;
    // A new page at the end; at the lesson's page limit an alert only.
    virtual void createAndShowNewPage(QAbstractButton* sender) = 0;
    // The badge of the current-page control; null for none.
    virtual QImage createImage() = 0;

    // Deselects everything on the active layer as one undoable step.
    void deselectElements();
    // Ends the typing in the active canvas view, so the text reaches its object.
    void resignFromTextShape();
    // Shows the on-screen keyboard when one is installed.
    static void launchVirtualKeyboard();

    // The white page-number badge, text centred in bold type of the size.
    static QImage badgeImage(const QString& text, int pointSize);

    static constexpr const char* kInvalidTextTagMessage = "Invalid Text Tag";

protected:
    virtual bool hasPreviousPage() const = 0;
    // The next-page control shows the add-page look / adds a page.
    virtual bool nextShowsAddPage() const = 0;
    virtual bool nextAddsPage() const = 0;
    // The editor in which text is being typed in the active canvas view's window; null when
    // none.
    QWidget* textBeingTyped() const;
    QLCanvasDrawing* activePage() const;
    void setActiveToolOnBoth(int tool);
    void setDrawingStateOnBoth(bool drawing);
    // The document takes over the page's tool and drawing state.
    void takeToolOfPage(const QLCanvasDrawing& page);
    // At the lesson's page limit: the limit alert, and true.
    bool refusesNewPage();
    // "ToolBarSlectionToolIsChanged" with the page's tool; the ink view for handwriting.
    void announceToolOfPage(const QLCanvasDrawing& page);
    // The control's tooltip from the key and, unless null, its picture from the image name.
    static void dressPageControl(QAbstractButton& control, const char* toolTipKey, const char* imageName);
    // The tag of a toolbar button; 0 for any other control.
    static int tagOfControl(const QAbstractButton* control);

private:
    void zoomOut();
    bool validatePaste() const;
    bool isSplitScreen() const { return mVariant == Variant::kSplitScreen; }

    Variant mVariant;
};
