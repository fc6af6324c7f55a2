#pragma once

// The message dialog for a job the printing system did not take: caption "Error", the error
// icon, "Ошибка печати." and one "OK" button, modal over the active window.
void ShowPrintFailure();
