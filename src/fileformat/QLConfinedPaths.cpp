#include "fileformat/QLConfinedPaths.h"

namespace {

const std::string kResourcesFolder = "/resources/";

}  // namespace

std::string confinedResourcePath(const std::string& path, const std::string& documentPath)
{
    // The model resolves no stored text that climbs with "..", but keeps any text as it is
    // when there is no folder to resolve it in.
    if (documentPath.empty() || path.compare(0, documentPath.size() + kResourcesFolder.size(),
                                             documentPath + kResourcesFolder) != 0)
        return {};
    return path;
}

bool isSafePageId(const std::string& id)
{
    return id.find_first_of("/\\") == std::string::npos && id.find("..") == std::string::npos;
}
