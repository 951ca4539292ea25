#pragma once

#include "IWBTestSession.h"

#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBFormatNames.h"
#include "support/TempDir.h"

#include <string>

// Hand-written content XML for reader tests: the root with its namespaces around a drawing.
inline std::string contentXml(const std::string& drawing, const std::string& records = "",
                              const std::string& viewbox = "0 0 800 600")
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<iwb xmlns:iwb=\"") + kIWBNamespaceName
           + "\" xmlns:svg=\"" + kIWBSvgNamespaceName + "\" xmlns:xlink=\"" + kIWBXLinkNamespaceName
           + "\" version=\"1.0\"><svg:svg viewbox=\"" + viewbox + "\">" + drawing + "</svg:svg>" + records + "</iwb>\n";
}

// A session whose document is loaded from content written into a file.
class IWBContentTest : public IWBSessionTest {
protected:
    int load(const std::string& content)
    {
        testsupport::writeFile(mInput / "content.iwb", content);
        return IWB_DocumentLoad(IWB_StringFromUTF8((mInput / "content.iwb").c_str()));
    }
    // Saves the loaded document and gives its content XML.
    std::string saved()
    {
        std::string path = (mInput / "saved.iwb").string();
        EXPECT_EQ(IWB_DocumentSave(IWB_StringFromUTF8(path.c_str())), 0);
        return testsupport::readFile(path);
    }

    testsupport::TempDir mInput;
};
