#pragma once

#include "teaching/QLBankDataSources.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>

#include <memory>

class QLBankView;
class QLButton;
class QLButtonWithCap;
class QLCanvasDocument;
class QLChildWindowFollower;
class QLSymbolBankView;
class QLTileView;
class QScrollArea;

// A bank panel: a row of group buttons over the tiles of the group shown. Pressing a
// group's button shows it (again, when it is shown already). The panel's window is
// hidden by "HideChildWindows" (alpha 0) and shown again by "ShowChildWindows".
class QLBankPanelController : public QObject {
    Q_OBJECT
public:
    ~QLBankPanelController() override;

    // What the shared dialog window shows.
    QWidget* view() const { return mView.data(); }
    QLTileView* tileView() const { return mTileView; }
    QScrollArea* scrollView() const { return mScrollView; }
    QLButtonWithCap* groupButton(int group) const { return mGroups.value(group).button; }
    // The activated group button; null before the first group.
    QLButtonWithCap* activatedButton() const { return mPrevButton; }
    // Not owned; cleared when the lesson closes.
    void setCurrentDocument(QLCanvasDocument* document);
    QLCanvasDocument* currentDocument() const;
    // Each opening starts from the panel's first state.
    virtual void prepareForShowing() = 0;

protected:
    struct Group {
        const char* title;
        QLButtonWithCap* button = nullptr;
    };
    QLBankPanelController(std::unique_ptr<QLBankDataSource> source, QLTileView* tiles, const QList<const char*>& titles);

    // Activates the group's button and shows the group's items.
    void showGroup(int group);
    QLBankDataSource& dataSource() const { return *mDataSource; }
    QWidget* buttonRow() const { return mButtonRow; }

    // Before the group's items go to the tiles; the items may be changed.
    virtual void willShowGroup(int /*group*/, QStringList& /*items*/) {}
    virtual void didShowGroup() {}

private:
    void activate(QLButtonWithCap* button);

    std::unique_ptr<QLBankDataSource> mDataSource;
    QPointer<QWidget> mView;
    QWidget* mButtonRow = nullptr;
    QScrollArea* mScrollView = nullptr;
    QLTileView* mTileView = nullptr;
    QList<Group> mGroups;
    QLButtonWithCap* mPrevButton = nullptr;
    std::unique_ptr<QLChildWindowFollower> mWindowFollower;
};

// Word beginnings, middles, endings and letters, in lower or upper case.
class QLWordBuilderViewController : public QLBankPanelController {
    Q_OBJECT
public:
    enum GroupType { Beginnings = 1, Middles, Endings, Letters };

    QLWordBuilderViewController();
    static QLWordBuilderViewController& sharedManager();

    void beginnings() { showGroup(Beginnings - 1); }
    void middles() { showGroup(Middles - 1); }
    void endings() { showGroup(Endings - 1); }
    void letters() { showGroup(Letters - 1); }
    void lowerCase();
    void upperCase();
    // Lower case and the beginnings.
    void initializeWordBuilder();
    void prepareForShowing() override { initializeWordBuilder(); }

    bool isCapital() const { return mIsCapital; }
    int currentType() const { return mCurrentType; }
    QLButton* capitalLetterButton() const { return mCapitalLetterButton; }
    QLButton* smallLetterButton() const { return mSmallLetterButton; }
    QLBankView* bankView() const;

protected:
    void willShowGroup(int group, QStringList& items) override;

private:
    // Shows the current group again.
    void updateCurrentUI();

    QLButton* mCapitalLetterButton = nullptr;
    QLButton* mSmallLetterButton = nullptr;
    bool mIsCapital = false;
    int mCurrentType = 0;
};

// Whole numbers and decimals; each group starts scrolled to the top.
class QLPlaceValueCardViewController : public QLBankPanelController {
    Q_OBJECT
public:
    QLPlaceValueCardViewController();
    static QLPlaceValueCardViewController& sharedManager();

    void wholeNumbers() { showGroup(0); }
    void decimalNumbers() { showGroup(1); }
    void prepareForShowing() override { wholeNumbers(); }
    QLBankView* bankView() const;

protected:
    void didShowGroup() override;
};

// Maths, language and punctuation signs.
class QLSymbolsViewController : public QLBankPanelController {
    Q_OBJECT
public:
    QLSymbolsViewController();
    static QLSymbolsViewController& sharedManager();

    void maths() { showGroup(0); }
    void languages() { showGroup(1); }
    void punctuation() { showGroup(2); }
    void prepareForShowing() override { maths(); }
    QLSymbolBankView* symbolBankView() const;
};
