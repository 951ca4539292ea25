// The custom bank's additions, retags and deletions: each written to its index file at
// once and mirrored in its reader.

#include "media/QLMediaService.h"

#include "media/QLMediaIndexDocument.h"
#include "media/QLSearchIndexFileParser.h"
#include "media/QLSearchIndexKeys.h"
#include "media/QLSearchIndexNode.h"
#include "model/QLDeletionQueue.h"
#include "model/QLFileOperations.h"
#include "model/QLUtility.h"
#include "model/gui/QLMediaThumbnails.h"

#include <QtDebug>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace QLSearchIndexKeys;


bool isFileWithSize(const std::string& path, std::uintmax_t size)
{
    std::error_code error;
    return fs::is_regular_file(path, error) && fs::file_size(path, error) == size && !error;
}

bool isFileWithContent(const std::string& path)
{
    std::error_code error;
    // On failure file_size returns the largest unsigned value, which is above 0, so the check of
    // the error code is what rejects such a file.
    return fs::is_regular_file(path, error) && fs::file_size(path, error) > 0 && !error;
}

// Calls the change with every item element of the root whose "Id" is the identifier; the
// change may replace or remove the element.
template <typename Change>
void forEachElementWithId(xmlNode* root, const std::string& id, Change change)
{
    for (xmlNode* element = root->children; element != nullptr;) {
        // Read before the change runs, because the change may free this element together with its
        // next pointer.
        xmlNode* next = element->next;
        if (element->type == XML_ELEMENT_NODE && QLMediaIndexDocument::attributeText(element, Id) == id)
            change(element);
        element = next;
    }
}

// "true" for a zipped widget package ("fc" or "FC" after the last dot).
std::string compressedFlag(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    return extension == "fc" || extension == "FC" ? "true" : "false";
}

}  // namespace

// Does both steps on the calling thread: makeItemFiles prepares the folder, then addMediaItem
// enters it in the index. newType is false whenever null is returned before the item reaches the
// reader.
QLSearchIndexNode* QLMediaService::addMedia(const QLMediaBank* bank, const std::string& path, bool& newType)
{
    newType = false;
    if (!isCustomBank(bank))
        return nullptr;
    const std::optional<ItemFiles> files = makeItemFiles(path, QLUtility::GetFileName(path));
    return files ? addMediaItem(bank, path, *files, newType) : nullptr;
}

// Gives each copied file a folder of its own named by a new UUID, so two files of the same name
// cannot collide. The result counts only when the copy has the source's size and the thumbnail is
// not empty; otherwise the folder is removed and nothing is returned.
std::optional<QLMediaService::ItemFiles> QLMediaService::makeItemFiles(const std::string& path,
                                                                      const std::string& fileName) const
{
    const std::string media = customMediaFolder();
    QLUtility::CreateDirectory(media);
    // The folder is marked as not made here, so a later refusal in addMediaItem leaves the saved
    // selection on disk.
    if (QLUtility::GetResourceType(path) == kMediaTypeQuilloraContent) {
        // A saved selection already lies in its own folder of the bank, with its thumbnail.
        return ItemFiles{QLUtility::GetFileName(QLUtility::GetParentDirectory(path)), fileName, false};
    }
    const std::string folderName = QLUtility::CreateNewUUID();
    const std::string folder = media + "/" + folderName;
    const std::string copy = folder + "/" + fileName;
    const std::string thumbnail = folder + "/" + thumbnailName;
    std::error_code error;
    // Measured before copying, to have a size to compare the copy with; if the source cannot be
    // measured, no copy is tried.
    const std::uintmax_t size = fs::file_size(path, error);
    QLUtility::CreateDirectory(folder);
    if (!error) {
        QLUtility::CopyFile(path, copy);
        if (isFileWithSize(copy, size)) {
            QLUtility::CreateThumbnailForPath(copy, thumbnail);
            if (isFileWithContent(thumbnail))
                return ItemFiles{folderName, fileName, true};
        }
    }
    qWarning("Media file %s could not be copied into the media bank", path.c_str());
    QLUtility::RemoveDirectory(folder);
    return std::nullopt;
}

// Writes the index file first and tells the reader only after a successful save, so a refused item
// appears in neither. Each refusal also removes the folder that makeItemFiles made.
QLSearchIndexNode* QLMediaService::addMediaItem(const QLMediaBank* bank, const std::string& path,
                                                const ItemFiles& files, bool& newType)
{
    newType = false;
    const std::string media = customMediaFolder();
    const auto refuse = [&] {
        if (files.madeFolder)
            QLUtility::RemoveDirectory(media + "/" + files.folderName);
        return nullptr;
    };
    if (!isCustomBank(bank))
        return refuse();
    QLSearchIndexFileParser* reader = customReader();
    const std::string index = customIndexFile();
    QLXmlDocumentOwner document = QLMediaIndexDocument::read(index);
    // A file that exists but cannot be read is not replaced by a new document, since saving that
    // would wipe out the entries of all earlier items. Only an absent index starts empty.
    if (!document && QLMediaIndexDocument::exists(index)) {
        qWarning("The media bank index %s cannot be read: %s was not added, and the index is left as it is",
                 index.c_str(), path.c_str());
        return refuse();
    }
    if (!document)
        document = QLMediaIndexDocument::create();

    auto node = std::make_unique<QLSearchIndexNode>();
    node->AddValue(Id, QLUtility::CreateNewUUID());
    node->AddValue(Compressed, compressedFlag(files.fileName));
    node->AddValue(Type, QLUtility::GetResourceTypeString(QLUtility::GetResourceType(files.fileName)));
    node->AddValue(Title, files.fileName);
    // The index stores paths relative to the media folder, such as "ab12/cat.png" for the file
    // cat.png in the folder ab12.
    node->AddValue(Target, files.folderName + "/" + files.fileName);
    node->AddValue(Thumbnail, files.folderName + "/" + thumbnailName);
    node->AddValue(Keywords, "");
    node->AddValue(Category, "Imported");
    node->AddValue(IsCustom, "true");
    xmlAddChild(xmlDocGetRootElement(document.get()), node->resourceNode());
    // On a failed save the unique_ptr frees the node, and the refusal removes the item's folder.
    if (!QLMediaIndexDocument::save(document.get(), index, false))
        return refuse();
    // Only now do the paths get the media folder in front; done before the element was made, this
    // would have put absolute paths into the index. Code that reads the node from here on, such as
    // deleteMedia, relies on the full path.
    node->AddValue(Target, media + "/" + node->ValueForKey(Target));
    node->AddValue(Thumbnail, media + "/" + node->ValueForKey(Thumbnail));
    reader->addIndexNode(node.get(), newType);
    // The reader has the same pointer, so the unique_ptr must let go of it without freeing the
    // node.
    return node.release();
}

// Copies title, keywords and category from the node to its element in the index. The result is
// true when the category differs from the one read there, in which case the reader is told to
// refile the node.
bool QLMediaService::updateMediaWithTitle(const QLMediaBank* bank, QLSearchIndexNode* node)
{
    if (!isCustomBank(bank) || node == nullptr)
        return false;
    std::string formerCategory;
    const std::string index = customIndexFile();
    if (QLXmlDocumentOwner document = QLMediaIndexDocument::read(index)) {
        forEachElementWithId(xmlDocGetRootElement(document.get()), node->ValueForKey(Id), [&](xmlNode* element) {
            QLSearchIndexNode fresh(element);
            // Taken from the file, because the node already holds the new category by the time
            // this runs.
            formerCategory = fresh.ValueForKey(Category);
            // Just these three values are copied: the node's target and thumbnail are full paths,
            // while the element must keep its relative ones.
            fresh.AddValue(Title, node->ValueForKey(Title));
            fresh.AddValue(Keywords, node->ValueForKey(Keywords));
            fresh.AddValue(Category, node->ValueForKey(Category));
            // xmlReplaceNode hands back the element it took out, which nothing else in the tree
            // refers to any more, so it is freed here.
            xmlFreeNode(xmlReplaceNode(element, fresh.resourceNode()));
        });
        QLMediaIndexDocument::save(document.get(), index, true);
    }
    if (formerCategory == node->ValueForKey(Category))
        return false;
    customReader()->updateIndexNode(node, formerCategory);
    return true;
}

// Queues the item's folder for removal, takes its element out of the index and then out of the
// reader. The entry goes even when the folder is kept.
void QLMediaService::deleteMedia(const QLMediaBank* bank, QLSearchIndexNode* node, bool& typeRemoved)
{
    typeRemoved = false;
    if (!isCustomBank(bank) || node == nullptr)
        return;
    // Only an item folder directly inside the media folder is queued for removal.
    std::error_code error;
    const fs::path media = fs::weakly_canonical(customMediaFolder(), error);
    const fs::path target(node->ValueForKey(Target));
    const fs::path folder = fs::weakly_canonical(target.parent_path(), error);
    // For media/ab12/cat.png the folder is media/ab12, whose parent is the media folder, so it is
    // queued. For media/cat.png the folder would be the media folder itself, and removing it would
    // take every other item along.
    if (!error && target.has_parent_path() && folder.parent_path() == media && folder != media)
        QLUtility::AddItemToDelete(folder.string());
    else
        qWarning("Media item %s lies outside the media folder; its files are kept", target.c_str());

    const std::string index = customIndexFile();
    if (QLXmlDocumentOwner document = QLMediaIndexDocument::read(index)) {
        forEachElementWithId(xmlDocGetRootElement(document.get()), node->ValueForKey(Id), [](xmlNode* element) {
            // xmlFreeNode does not detach an element from its siblings and parent, so it is
            // unlinked first.
            xmlUnlinkNode(element);
            xmlFreeNode(element);
        });
        QLMediaIndexDocument::save(document.get(), index, true);
    }
    // Comes last, because the steps above still read the node's target and id.
    customReader()->deleteIndexNode(node, typeRemoved);
}
