/*
 * Carries calls both ways between a web widget's page and its delegate. Calls into the page are
 * built as script text and evaluated by the web view; a page's callback arrives by name in
 * runPageCallback, is checked against a fixed list and then dispatched. The callbacks get no
 * values with the call: the handler reads them from the page's global variables, so the page must
 * set those before it calls. Without a web view, scripts yield an empty string.
 */
#include "media/web/QLConfigurableWidgetHandler.h"

#include "media/web/QLWebView.h"
#include "model/QLStringConversion.h"
#include "platform/gui/Color.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <algorithm>
#include <array>

const QString keyDefaultHeight = QStringLiteral("DefaultHeight");
const QString keyDefaultWidth = QStringLiteral("DefaultWidth");
const QString keyColourEnabled = QStringLiteral("ColourKeyEnabled");
const QString keyBackgroundColour = QStringLiteral("BackgroundColour");
const QString keyColourTolerance = QStringLiteral("ColourTolerance");

namespace {
// The smallest colour tolerance that is handed to the delegate, whatever the page reports.
constexpr double kLeastTolerance = 0.1;
const QString kGetStateScript = QStringLiteral("getWidgetData();");
}

// The match is exact and case-sensitive, so "saveData:" with its colon is excluded although
// "saveData" is allowed.
bool QLConfigurableWidgetHandler::isSelectorExcludedFromWebScript(const QString& selector)
{
    static const std::array<QString, 5> allowed = {QStringLiteral("widgetReady"), QStringLiteral("tabKeyFocusRelease"),
                                                   QStringLiteral("saveData"), QStringLiteral("loadData"),
                                                   QStringLiteral("raiseError")};
    return std::find(allowed.begin(), allowed.end(), selector) == allowed.end();
}

bool QLConfigurableWidgetHandler::runPageCallback(const QString& method, const QStringList& args)
{
    // A call that brings arguments gets a colon and so matches no allowed name: saveData with one
    // argument becomes "saveData:" and is refused.
    const QString selector = args.isEmpty() ? method : method + QLatin1Char(':');
    if (isSelectorExcludedFromWebScript(selector))
        return false;
    if (selector == QLatin1String("widgetReady"))
        widgetReady();
    else if (selector == QLatin1String("tabKeyFocusRelease"))
        tabKeyFocusRelease();
    else if (selector == QLatin1String("saveData"))
        saveData();
    else if (selector == QLatin1String("loadData"))
        loadData();
    else
        raiseError();
    // True means that the callback was allowed and dispatched, even when no delegate was there to
    // act on it.
    return true;
}

void QLConfigurableWidgetHandler::applySettings(const QString& settings, int state, const QString& basePath, const QString& data)
{
    // The page reads its folder through our scheme, never as a file: address.
    const QString base = mWebView ? mWebView->addressForFolder(basePath) : QString();
    callPage(QStringLiteral("applySettings"), {settings, QStringLiteral("editable"), base, data});
}

void QLConfigurableWidgetHandler::setBasePath(const QString& path)
{
    const QString address = path.startsWith(QLatin1Char('/')) && mWebView ? mWebView->addressForFolder(path)
                                                                           : QUrl(path).adjusted(QUrl::NormalizePathSegments).toString();
    callPage(QStringLiteral("setBasePath"), {address});
}

QString QLConfigurableWidgetHandler::getState()
{
    return evaluate(kGetStateScript);
}

void QLConfigurableWidgetHandler::getStateLater(std::function<void(const QString&)> answer)
{
    // Without a view the answer function is dropped and never called, so a caller must not depend
    // on it to finish its work.
    if (mWebView)
        mWebView->evaluateJavaScriptLater(kGetStateScript, std::move(answer));
}

void QLConfigurableWidgetHandler::closeChildren()
{
    evaluate(QStringLiteral("closeChildren();"));
}

void QLConfigurableWidgetHandler::setWidgetState(int state)
{
    // The number goes over as a quoted string: state 2 gives setWidgetState('2');
    evaluate(QStringLiteral("setWidgetState('%1');").arg(state));
}

void QLConfigurableWidgetHandler::setCurrentLocale(const QString& locale)
{
    callPage(QStringLiteral("setCurrentLocale"), {locale});
}

void QLConfigurableWidgetHandler::loadDataComplete(const QString& data)
{
    callPage(QStringLiteral("loadDataComplete"), {data});
}

void QLConfigurableWidgetHandler::widgetReady()
{
    // Each variable is a separate evaluation that answers as text, which numberValue or boolValue
    // then converts.
    const double height = numberValue(evaluate(QStringLiteral("requestedHeight")));
    const double width = numberValue(evaluate(QStringLiteral("requestedWidth")));
    const bool colourKeyEnabled = boolValue(evaluate(QStringLiteral("colourKeyEnabled")));
    const int colourKey = int(numberValue(evaluate(QStringLiteral("colourKey"))));
    const double tolerance = numberValue(evaluate(QStringLiteral("colourKeyTolerance")));
    if (!mWidgetDelegate)
        return;
    // The colour key packs red, green and blue into one integer, eight bits each with red highest.
    // 16744448 is 0xFF8000, which gives red 1.0, green 128/255 (about 0.5) and blue 0. Alpha is
    // fixed at 1.
    const platform::Color colour(float(((colourKey >> 16) & 255) / 255.0), float(((colourKey >> 8) & 255) / 255.0),
                                 float((colourKey & 255) / 255.0), 1.0f);
    // A reported tolerance of 0 is passed on as 0.1, while 0.25 stays as it is.
    mWidgetDelegate->widgetReady({{keyDefaultHeight, float(height)},
                                  {keyDefaultWidth, float(width)},
                                  {keyColourEnabled, colourKeyEnabled},
                                  {keyBackgroundColour, QVariant::fromValue(colour)},
                                  {keyColourTolerance, std::max(kLeastTolerance, tolerance)}});
}

void QLConfigurableWidgetHandler::tabKeyFocusRelease()
{
    const bool backwards = boolValue(evaluate(QStringLiteral("tabBackwards")));
    if (mWidgetDelegate)
        mWidgetDelegate->tabKeyFocusRelease(backwards);
}

void QLConfigurableWidgetHandler::saveData()
{
    // The page must have put its data into storedState before it calls back, since the text is
    // fetched from there.
    const QString state = evaluate(QStringLiteral("storedState"));
    if (mWidgetDelegate)
        mWidgetDelegate->saveData(state);
}

void QLConfigurableWidgetHandler::loadData()
{
    if (!mWidgetDelegate)
        return;
    // No stored data means no answer to the page, whereas stored but empty data still calls
    // loadDataComplete with an empty string.
    if (const std::optional<QString> data = mWidgetDelegate->loadData())
        loadDataComplete(*data);
}

void QLConfigurableWidgetHandler::raiseError()
{
    evaluate(QStringLiteral("lastError"));
}

QString QLConfigurableWidgetHandler::scriptString(const QString& text)
{
    // A JSON string is a script string: quotes, backslashes, line breaks and the two line
    // separators come through unchanged.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Dropping the first and last byte removes the array's brackets: ["a"] becomes "a", with its
    // quotes kept as the literal's own.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

double QLConfigurableWidgetHandler::numberValue(const QString& text)
{
    return fromString<double>(text.toStdString());
}

bool QLConfigurableWidgetHandler::boolValue(const QString& text)
{
    // Only the first character after leading white space decides: "true", "YES" and "1" are true;
    // "false", "0", "-1" and an empty answer are false.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QChar first = trimmed.front();
    return first == QLatin1Char('Y') || first == QLatin1Char('y') || first == QLatin1Char('T') || first == QLatin1Char('t')
           || (first >= QLatin1Char('1') && first <= QLatin1Char('9'));
}

QString QLConfigurableWidgetHandler::evaluate(const QString& script)
{
    return mWebView ? mWebView->stringByEvaluatingJavaScriptFromString(script) : QString();
}

void QLConfigurableWidgetHandler::callPage(const QString& function, const QStringList& arguments)
{
    // Every argument becomes a quoted and escaped literal before it joins the script, so text from
    // outside cannot end the string early. The function setCurrentLocale with the argument en
    // gives setCurrentLocale("en");
    QStringList literals;
    for (const QString& argument : arguments)
        literals << scriptString(argument);
    evaluate(function + QLatin1Char('(') + literals.join(QLatin1Char(',')) + QStringLiteral(");"));
}
