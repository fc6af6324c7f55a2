#pragma once
// The stand-in fonts run a little wider than the ones the window was laid out for. A caption
// must never be cut off, so labels, check boxes and radio buttons too narrow for their caption
// grow to the right; the layout leaves room for that.

class QWidget;

void WidenToFitCaptions(QWidget& window);
