#include "platform/gui/TesseractInkRecognizer.h"

#include "platform/PostedCalls.h"
#include "platform/ThreadBody.h"
#include "platform/gui/InkStrokeImage.h"

#include <QPointer>
#include <QThreadPool>
#include <QtDebug>

#include <tesseract/baseapi.h>


namespace platform {

namespace {

struct Phrase {
    QList<InkStroke> strokes;
    QPointer<QObject> receiver;
    InkRecognizer::Completion completion;
};

// The engine, started at the first phrase; one phrase at a time uses it.
class TesseractEngine {
public:
    explicit TesseractEngine(QByteArray language) : mLanguage(std::move(language)) {}
    ~TesseractEngine()
    {
        if (mStarted)
            mApi.End();
    }

    QString read(const QImage& image)
    {
        if (image.isNull() || !start())
            return {};
        mApi.SetPageSegMode(tesseract::PSM_SINGLE_LINE);
        mApi.SetImage(image.constBits(), image.width(), image.height(), 1, int(image.bytesPerLine()));
        char* text = mApi.GetUTF8Text();
        const QString read = QString::fromUtf8(text).simplified();
        delete[] text;
        mApi.Clear();
        return read;
    }

private:
    bool start()
    {
        if (!mTried) {
            mTried = true;
            mStarted = mApi.Init(nullptr, mLanguage.constData()) == 0;
            if (!mStarted)
                qWarning("Handwriting: tesseract has no trained data for \"%s\"", mLanguage.constData());
        }
        return mStarted;
    }

    QByteArray mLanguage;
    tesseract::TessBaseAPI mApi;
    bool mTried = false;
    bool mStarted = false;
};

}  // namespace

// One phrase at a time on a pool of one thread, in the order they came; the engine is only
// ever used by that pool's task.
struct TesseractInkRecognizer::Worker {
    explicit Worker(const QString& language) : engine(language.toUtf8()) { pool.setMaxThreadCount(1); }

    ~Worker()
    {
        // Phrases not yet taken are dropped; the one being read is waited for.
        pool.clear();
        pool.waitForDone();
    }

    void add(Phrase phrase)
    {
        runPooled(
            "Handwriting reading",
            [this, phrase = std::move(phrase)]() mutable {
                // A phrase that fails to read reads as nothing.
                QString text;
                runCaught("Handwriting reading", [&] { text = engine.read(inkStrokeImage(phrase.strokes)); });
                // The receiver is looked at on the main thread, where it would be destroyed.
                PostedCalls::ofMainThread().post(
                    [receiver = phrase.receiver, completion = std::move(phrase.completion), text] {
                        if (receiver)
                            completion(text);
                    });
            },
            &pool);
    }

    TesseractEngine engine;
    QThreadPool pool;
};

TesseractInkRecognizer::TesseractInkRecognizer(const QString& language) : mWorker(std::make_unique<Worker>(language)) {}

TesseractInkRecognizer::~TesseractInkRecognizer() = default;

void TesseractInkRecognizer::recognize(const QList<InkStroke>& strokes, QObject* receiver, Completion completion)
{
    mWorker->add({strokes, receiver, std::move(completion)});
}

}  // namespace platform
