#include "platform/gui/TesseractInkRecognizer.h"

#include "platform/ThreadBody.h"
#include "platform/gui/InkStrokeImage.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QtDebug>

#include <tesseract/baseapi.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

namespace {

struct Phrase {
    QList<InkStroke> strokes;
    QPointer<QObject> receiver;
    InkRecognizer::Completion completion;
};

// The engine, made on the worker thread at the first phrase; it is not shared between threads.
class Engine {
public:
    explicit Engine(QByteArray language) : mLanguage(std::move(language)) {}
    ~Engine()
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

struct TesseractInkRecognizer::Worker {
    explicit Worker(const QString& language) : thread([this, name = language.toUtf8()] { run(name); }) {}

    ~Worker()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
            waiting.clear();
        }
        wake.notify_one();
        thread.join();
    }

    void add(Phrase phrase)
    {
        {
            std::lock_guard lock(mutex);
            waiting.push_back(std::move(phrase));
        }
        wake.notify_one();
    }

    void run(const QByteArray& language)
    {
        Engine engine(language);
        while (std::optional<Phrase> phrase = next()) {
            // A phrase that fails to read reads as nothing; the worker goes on with the next.
            QString text;
            runCaught("Handwriting reading", [&] { text = engine.read(inkStrokeImage(phrase->strokes)); });
            // The receiver is looked at on the main thread, where it would be destroyed.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [receiver = phrase->receiver, completion = std::move(phrase->completion), text] {
                    if (receiver)
                        completion(text);
                },
                Qt::QueuedConnection);
        }
    }

    std::optional<Phrase> next()
    {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (stopping)
            return std::nullopt;
        Phrase phrase = std::move(waiting.front());
        waiting.pop_front();
        return phrase;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Phrase> waiting;
    bool stopping = false;
    // Last, so that it starts after the rest is made.
    std::thread thread;
};

TesseractInkRecognizer::TesseractInkRecognizer(const QString& language) : mWorker(std::make_unique<Worker>(language)) {}

TesseractInkRecognizer::~TesseractInkRecognizer() = default;

void TesseractInkRecognizer::recognize(const QList<InkStroke>& strokes, QObject* receiver, Completion completion)
{
    mWorker->add({strokes, receiver, std::move(completion)});
}

}  // namespace platform
