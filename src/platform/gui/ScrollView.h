#pragma once

#include <QWidget>

class QGridLayout;

namespace platform {

class RulerView;

// The area around a document view with its two rulers, along the top and the leading
// side, shown or hidden together (hidden at first). The document view does its own
// scrolling; the scroll view only frames it.
class ScrollView : public QWidget {
public:
    explicit ScrollView(QWidget* parent = nullptr);

    QWidget* documentView() const { return mDocumentView; }
    // The view becomes the scroll view's child; a previous one is left to its owner.
    void setDocumentView(QWidget* view);
    bool rulersVisible() const { return mRulersVisible; }
    void setRulersVisible(bool visible);
    RulerView* horizontalRulerView() const { return mHorizontalRuler; }
    RulerView* verticalRulerView() const { return mVerticalRuler; }

    // The nearest scroll view around the widget; null when none.
    static ScrollView* enclosingScrollView(const QWidget* widget);

private:
    QGridLayout* mLayout;
    QWidget* mCorner;
    RulerView* mHorizontalRuler;
    RulerView* mVerticalRuler;
    QWidget* mDocumentView = nullptr;
    bool mRulersVisible = false;
};

}  // namespace platform
