/*
 * Registers TDBEdit and publishes its data binding, DataField and DataSource, ahead of the usual
 * edit properties.
 */
#include "framework/controls/DBEdit.h"

#include "framework/core/ClassInfo.h"
#include "framework/db/DataSource.h"

namespace fw {

FW_DEFINE_CLASS(TDBEdit)

void TDBEdit::Publish(TPublisher<TDBEdit>& p) {
    p.String("DataField", &TDBEdit::DataField, &TDBEdit::SetDataField);
    p.Component("DataSource", &TDBEdit::DataSource, &TDBEdit::SetDataSource);
    PublishEditProperties(p);
}

} // namespace fw
