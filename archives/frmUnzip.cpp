/*
 * Centres the window, then unpacks and remembers whether Staging changed.
 */
#include "archives/frmUnzip.h"

namespace archives {

void frmUnzip::Form_Load() {
    centerForm_(*this);
    stagingChanged_ = processing_.ProcessZipIntoStaging();
}

} // namespace archives
