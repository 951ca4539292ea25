#pragma once
// The image-import service behind the multimedia toolbar's scanner button. Scanner drivers never
// run inside Quillora: the service asks the scanrelay helper for the scanners, lets the teacher
// choose one, hands the helper its request through a property list and starts it; the helper's
// "QLTwainScanComplete" notification brings the scanned files.
#include "platform/NotificationCenter.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

class QLScanObserver {
public:
    virtual ~QLScanObserver() = default;
    // The files of a scan started earlier; empty when it brought none.
    virtual void didCompleteScanWithImages(const QStringList& paths) = 0;
};

class QLScannerService : public QObject {
    Q_OBJECT
public:
    // Picks one of the scanners, or an empty name for none.
    using Chooser = std::function<QString(const QStringList& scanners)>;

    QLScannerService();
    ~QLScannerService() override;

    // The helper beside the program, else the installed one.
    static QString defaultHelperPath();
    void setHelperPath(const QString& path) { mHelperPath = path; }
    const QString& helperPath() const { return mHelperPath; }
    void setChooser(Chooser chooser) { mChooser = std::move(chooser); }

    void setUp() {}
    // Starts a scan whose files arrive later through the observer: answers false, with an error
    // text when something stood in the way.
    bool importImageAtPath(const QString& folder, QString* error, QLScanObserver* observer);
    // Never any: the files always come later.
    QStringList importedImages() const { return {}; }
    // After a call without error: whether a scan was started.
    bool deviceSelectionResult() const { return mDeviceSelected; }
    bool isScanning() const { return mHelper != nullptr; }
    // The folder the running scan writes into.
    const QString& scanFolder() const { return mScanFolder; }

    // The scanners the helper lists; empty with an error text when it could not be asked.
    QStringList listScanners(QString* error) const;
    // The one the teacher picks in a dialog.
    static QString chooseScanner(const QStringList& scanners);

private:
    void scanComplete(const QVariantMap& userInfo);
    void finish(const QStringList& paths);
    // The files of the notice that are regular JPEG files of the scan's own folder.
    QStringList ownScans(const QStringList& paths) const;

    QString mHelperPath;
    Chooser mChooser;
    bool mDeviceSelected = false;
    QString mScanFolder;
    QPointer<QProcess> mHelper;
    QLScanObserver* mObserver = nullptr;
    platform::ObserverToken mCompletionObserver;
};
