/*
 * Exposes the selected base to the QML panel: constant pointers to the controls, plus two flags
 * that QML reads again on each `refreshed` signal. The controls are made when the form is
 * constructed and belong to it, while the base comes later, through Show.
 */
#pragma once

#include "editor/panels/form.h"

namespace varnholt {

// The settings of the selected base.
class BaseForm : public Form {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor owns its forms.")
    Q_PROPERTY(bool ocean READ IsOcean NOTIFY refreshed)
    Q_PROPERTY(bool inMission READ IsIncluded NOTIFY refreshed)
    Q_PROPERTY(varnholt::Field* included MEMBER included_ CONSTANT)
    Q_PROPERTY(varnholt::Field* side MEMBER side_ CONSTANT)
    Q_PROPERTY(varnholt::Field* supply MEMBER supply_ CONSTANT)
    Q_PROPERTY(varnholt::Field* nation MEMBER nation_ CONSTANT)
    Q_PROPERTY(varnholt::FieldPair* objective MEMBER objective_ CONSTANT)
    Q_PROPERTY(varnholt::FieldPair* guerrillas MEMBER guerrillas_ CONSTANT)

public:
    using Form::Form;

    void Show(Location& base);
    void Refresh() override;
    // False until a base has been shown, so QML may read it before anything is selected.
    bool IsOcean() const { return base_ != nullptr && base_->Ocean; }
    bool IsIncluded() const { return base_ != nullptr && mission_.Includes(*base_); }

signals:
    void refreshed();

private:
    void ShowAimsOf(Side side);

    // Not owned; null until the first Show.
    Location* base_ = nullptr;
    Field* included_ = NewField();
    Field* side_ = NewField();
    Field* supply_ = NewField();
    Field* nation_ = NewField();
    FieldPair* objective_ = NewPair();
    FieldPair* guerrillas_ = NewPair();
};

}  // namespace varnholt
