#include "stowbay/library/insertion.h"

#include "host/drawing/database.h"
#include "host/drawing/host_services.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/display.h"
#include "host/editor/variables.h"
#include "stowbay/library/cmd_line.h"
#include "stowbay/library/library.h"
#include "stowbay/library/web_block.h"
#include "support/number_text.h"

namespace stowbay {
namespace {

constexpr int kDecimals = 6;

QString DefinitionName(const Block& block) {
    return QString(block.GetName()).replace(' ', '_');
}

// Empty when the host is to ask.
QString ScaleText(const Library& options, double drawingScale) {
    switch (options.GetScale()) {
        case ScaleMode::English: return options.GetIsMetric() ? "25.4" : "1";
        case ScaleMode::Metric: return options.GetIsMetric() ? "1" : "0.0393";
        case ScaleMode::OneToOne: return "1";
        case ScaleMode::Drawing: return support::FixedText(drawingScale, kDecimals);
        default: return {};
    }
}

// A dimension scale of 0 only says that viewports decide.
double DrawingScale() {
    const double scale = SysVar<double>("DIMSCALE");
    return scale > 0 ? scale : 1;
}

// Makes the block's drawing a block definition of the current drawing.
bool DefineBlock(const Block& block, QString& error) {
    const auto address = BlockAddress::Of(block);
    const auto copy = address.onWeb ? ExtractWebBlock(address, error) : std::nullopt;
    if (address.onWeb && !copy) return false;

    AcDbDatabase source(false, true);
    if (host::dxf::ReadDxfFile(source, copy ? copy->Path() : address.path, &error) != Acad::eOk) {
        if (copy) error = NamingTheBlock(error, address.Shown());
        return false;
    }
    AcDbObjectId definition;
    return WorkingDatabase().insert(definition, DefinitionName(block), source) == Acad::eOk;
}

void Send(const Block& block, const QString& command, const Library& options, bool explode) {
    CmdLine& cmdLine = TheCmdLine();
    cmdLine.SetCurrentLayer(block.GetLibrary()->LookupLayerMap(block));
    cmdLine.Send(command + '\n' + PresetAnswers(options, DrawingScale()) + '\n',
                 {explode, options.GetMultipleInsert(), options.GetRepeat()});
}

}  // namespace

QString PresetAnswers(const Library& options, double drawingScale) {
    const QString scale = ScaleText(options, drawingScale);
    QString answers = scale.isEmpty() ? QString() : " _scale " + scale;
    if (options.GetRotation() == RotationMode::User)
        answers += " _rotate " + support::FixedText(options.GetRotationValue(), kDecimals);
    return answers;
}

void InsertBlock(const Block& block, const Library& options) {
    if (QString error; !DefineBlock(block, error)) {
        if (!error.isEmpty()) acutPrintf('\n' + error);
        return acutPrintf("\nCould not insert block.");
    }
    TheCmdLine().SetVariable("CMDECHO", 1);
    Send(block, "._-insert " + DefinitionName(block), options, options.GetExplode());
}

void AttachBlock(const Block& block, const Library& options) {
    TheCmdLine().SetVariable("FILEDIA", 0);
    // An external reference cannot be exploded.
    Send(block, "._-xref _attach " + block.DrawingPath(), options, false);
}

}  // namespace stowbay
