#pragma once
// Prints the piece labels on the printer the user picks, which is seldom the one the work order goes to: a roll label
// printer takes a page the size of its label, a sheet printer A4.

#include "plan/model/PieceLabels.h"

#include <QString>

#include <vector>

// One job of all the labels on `queue`, on pages of the layout's size whatever the queue's default paper. Throws
// EInOutError when the queue is missing, stopped, refusing jobs or out of reach, or when it does not take the job.
void PrintLabels(const QString& queue, const std::vector<PieceLabel>& labels, const LabelLayout& layout);
