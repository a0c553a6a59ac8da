/*
 * Registers TDBMemo and publishes its data binding, DataField and DataSource, ahead of the usual
 * memo properties.
 */
#include "framework/controls/DBMemo.h"

#include "framework/core/ClassInfo.h"
#include "framework/db/DataSource.h"

namespace fw {

FW_DEFINE_CLASS(TDBMemo)

void TDBMemo::Publish(TPublisher<TDBMemo>& p) {
    p.String("DataField", &TDBMemo::DataField, &TDBMemo::SetDataField);
    p.Component("DataSource", &TDBMemo::DataSource, &TDBMemo::SetDataSource);
    PublishMemoProperties(p);
}

} // namespace fw
