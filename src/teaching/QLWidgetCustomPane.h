#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLComponentNumberFormatter;
class QLDrawableMathsWidget;
class QLabel;
class QLineEdit;
class QWidget;

// The custom pane of a wizard: number fields and check boxes bound to the represented
// widget, and its picture. A field commits on Return or when it loses the focus, through
// the widget's own validation; then every field shows the widget's values again.
class QLWidgetCustomPane : public QObject {
    Q_OBJECT
public:
    using Widget = QLDrawableMathsWidget;
    struct Field {
        QString key;
        QString label;
        std::function<QLComponentNumberFormatter*()> makeFormatter;
        std::function<double(const Widget&)> read;
        std::function<void(Widget&, double)> write;
    };
    // On means the widget hides what the key names ("hideNumbers", "hideLabels").
    struct Switch {
        QString key;
        QString label;
        std::function<bool(const Widget&)> read;
        std::function<void(Widget&, bool)> write;
    };

    // A preview ground, when given, is made at the preview's size and holds the preview.
    using PreviewGround = std::function<QWidget*(QSize size)>;

    QLWidgetCustomPane(std::vector<Field> fields, std::vector<Switch> switches, PreviewGround ground = nullptr);
    ~QLWidgetCustomPane() override;

    QWidget* view();
    std::shared_ptr<Widget> representedObject() const { return mWidget; }
    // Shows the widget's values and picture at once; null clears the pane.
    void setRepresentedObject(std::shared_ptr<Widget> widget);
    QLineEdit* field(const QString& key) const;
    QCheckBox* checkbox(const QString& key) const;
    // Sets the key's value from its box (on means hidden).
    void toggle(const QString& key);
    // Shows the widget's values in every field and box, and its picture.
    void refresh();

private:
    void commit(const QString& key);
    void showPicture();

    std::vector<Field> mFields;
    std::vector<Switch> mSwitches;
    PreviewGround mGround;
    QPointer<QWidget> mView;
    QLabel* mPreview = nullptr;
    std::shared_ptr<Widget> mWidget;
};
