#pragma once

// What the add-in shell calls of CommentKamro and CodeKamro.

namespace Kamro_Comment {

// The tools' entries: a menu of templates at the cursor, the chosen one inserted.
void CmntKamro_Main();
void CodeKamro_Main();
// The tools' settings windows, shown modal and unloaded after.
void showCommentSettings();
void showCodeSettings();

}  // namespace Kamro_Comment
