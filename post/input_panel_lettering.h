// The words of the coordinate panel's pictures: each title picture (801-820) shows its title
// ("Coordinates", "Node No.", ...) and each label picture the labels of the fields beside
// it, one per field row in the standard palette's strips (X, Y, Z; θx, θy, θz; ...), on one
// line in parentheses in the pre/post palette's. Called once by the panel's creation after
// the pictures are loaded.
#pragma once

// Letters every loaded picture of the panel and gives the panel a blank label to show
// while it has no fields. Returns the number of pictures lettered (0 after the first call).
int letterInputPanelPictures();

// The words of a picture id (801-820 titles, 851-883 labels, rows separated by '\n' in the
// vertical label strips); null for a blank or unknown id.
const char* inputPanelPictureWords(int id);
