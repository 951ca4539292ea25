#pragma once

#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QLTexturedTextField;

// The object whose title a textured caption shows (a media-strip item).
class QLTitledObject {
public:
    virtual ~QLTitledObject() = default;
    // Non-zero: the title may be edited in place.
    virtual int canRemove() const = 0;
    virtual void updateTitle(QLTexturedTextField* field) = 0;
};

// A read-only, centred, white caption on a textured background. A double click on the
// caption of an object that may be renamed opens an editor over it, 18 points narrower.
class QLTexturedTextField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEditDelayMilliseconds = 50;

    explicit QLTexturedTextField(QWidget* parent = nullptr);

    static QImage defaultBackgroundImage();

    QString text() const { return mText; }
    void setText(const QString& text);
    QLTitledObject* titledObject() const { return mTitledObject; }
    void setTitledObject(QLTitledObject* object) { mTitledObject = object; }

    void startEditing();
    // The editor while an in-place edit runs, else nullptr.
    QLineEdit* editor() const { return mEditor; }
    void controlTextDidEndEditing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString mText;
    QLTitledObject* mTitledObject = nullptr;
    QPointer<QLineEdit> mEditor;
};
