#pragma once
// The Fusion style draws every group box's frame from a picture it reads by file name alone, for
// which Qt loads every image plugin to ask each whether it knows the file. Read as the PNG it is
// and put into the pixmap cache under the key Qt looks it up by, the picture is found there
// instead. Should Qt name its cache entries otherwise, the style reads the picture as before.
void CacheGroupBoxFrame();
