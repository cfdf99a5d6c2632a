#include "kelvaro/core/doc_data.h"

namespace kelvaro {

AsdkDataManager<CDocData> DocVars;

AcDbTransactionManager* CurrentTransactionManager() {
    return curDoc() ? curDoc()->database()->transactionManager() : nullptr;
}

}  // namespace kelvaro
