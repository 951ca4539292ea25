#pragma once

// Paths to delete when the application ends: the media bank queues the folders of the
// custom media items that the user deleted.

#include <string>

namespace QLUtility {

// Appends the path to the process-wide queue.
void AddItemToDelete(const std::string& path);

// Removes every queued path (file or folder with its contents) in queue order, ignoring
// failures; the queue keeps its entries. Only paths inside the user's own bank folder are
// removed; any other is left alone and logged.
void DeleteCustomMedia();

}  // namespace QLUtility
