#pragma once

#include "canvas/QLWordWalletService.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class QLButton;
class QLCanvasDocument;
class QLChildWindowFollower;
class QLWordWalletView;
class QLineEdit;
class QWidget;

// The word wallet: the active page's word list as tiles, a field with Add, Clear and
// Randomize. It works on the page's own list. Its panel is made when first asked for.
class QLWordWalletController : public QObject, public QLWordWalletService {
    Q_OBJECT
public:
    QLWordWalletController();
    ~QLWordWalletController() override;
    static QLWordWalletController& sharedManager();

    QWidget* view();
    QLWordWalletView* wordWalletView();
    QLineEdit* wordField();
    QLButton* addWordButton();
    QLButton* clearButton();
    QLButton* randomizeButton();

    std::shared_ptr<QStringList> wordsArray() const { return mWordsArray; }
    void setWordsArray(std::shared_ptr<QStringList> words) override;
    void update() override;
    // While the wallet's own drag runs: the index of the dragged word; else -1.
    int draggedWordIndex() const override;
    void setCurrentDocument(QLCanvasDocument* document);

    // Precondition: a word (not null).
    void addWord(const QString& word);
    void clearAll();
    // Add, Clear and Randomize as their buttons do them.
    void addNewWord();
    void clear();
    void randomize();

private:
    void makeView();
    void enableListButtons();

    std::shared_ptr<QStringList> mWordsArray = std::make_shared<QStringList>();
    QPointer<QWidget> mView;
    QLWordWalletView* mWordWalletView = nullptr;
    QLineEdit* mWord = nullptr;
    QLButton* mAddWordButton = nullptr;
    QLButton* mClearButton = nullptr;
    QLButton* mRandomizeButton = nullptr;
    QLCanvasDocument* mDocument = nullptr;
    std::unique_ptr<QLChildWindowFollower> mWindowFollower;
};
