#pragma once

#include "platform/forms/form.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace payroll::cedolino_unico {

// The appointment reference of a supply-teacher row (129 characters, positions from 0): the
// protocol number, the appointment date and the two dates of the service are the parts that the
// dialog completes.
namespace Riferimento_Nomina {
inline constexpr int Pos_Protocollo = 1;
inline constexpr int Lun_Protocollo = 6;
inline constexpr int Pos_Data_Nomina = 8;
inline constexpr int Pos_Inizio = 22;
inline constexpr int Pos_Fine = 33;
inline constexpr int Lun_Data = 10;
inline constexpr int Pos_Retribuzione_Base = 58;
inline constexpr int Lun_Retribuzione_Base = 10;

// The reference with the four parts written in place, each padded with blanks or cut to its width;
// only the characters that the reference has are replaced, so its length and every other character
// stay as they were.
QString Scrivi(const QString& riferimento, const QString& protocollo, const QString& data_nomina,
               const QString& inizio, const QString& fine);
}  // namespace Riferimento_Nomina

// "Inserimento/Variazione Riferimenti alle Nomine": the protocol number and the dates of the
// appointment of one supply teacher. It closes, by "&Ok", its close box or Esc, only when a protocol
// number and an appointment date are given; its fields are then written back into the reference.
class Var_Prot : public platform::Form {
 public:
  Var_Prot(platform::Ambiente& ambiente, const QString& nome, const QString& riferimento);
  ~Var_Prot() override;

  static inline const QString Titolo = QStringLiteral("Inserimento/Variazione Riferimenti alle Nomine");
  static inline const QString Messaggio_Protocollo = QStringLiteral("Impostare il numero di protocollo della Nomina");
  static inline const QString Messaggio_Data = QStringLiteral("Impostare la data della nomina");

  // Shows the dialog modally and gives the reference as it closed.
  static QString mostra(platform::Ambiente& ambiente, const QString& nome, const QString& riferimento);

  const QString& riferimento() const { return riferimento_; }

  platform::Frame& Frame1 = add<platform::Frame>({.name = QStringLiteral("Frame1"),
                                                  .caption = QStringLiteral("Dati identificativi della Nomina"),
                                                  .grid = {.row = 0, .column = 0}});
  platform::Label& Lb_Dip = add<platform::Label>({.name = QStringLiteral("Lb_Dip"),
                                                  .frame = &Frame1,
                                                  .caption = QStringLiteral("Supplente :"),
                                                  .grid = {.row = 0, .column = 0}});
  platform::Label& Lb_Nome = add<platform::Label>(
      {.name = QStringLiteral("Lb_Nome"), .frame = &Frame1, .grid = {.row = 0, .column = 1, .columnSpan = 3, .width = 40}});
  platform::Label& label2 = add<platform::Label>({.name = QStringLiteral("label2"),
                                                  .frame = &Frame1,
                                                  .caption = QStringLiteral("Periodo:"),
                                                  .grid = {.row = 1, .column = 0}});
  platform::Label& Lb_Per = add<platform::Label>(
      {.name = QStringLiteral("Lb_Per"), .frame = &Frame1, .grid = {.row = 1, .column = 1, .columnSpan = 3, .width = 40}});
  platform::TextBox& T_Prot = add<platform::TextBox>({.name = QStringLiteral("T_Prot"),
                                                      .frame = &Frame1,
                                                      .label = QStringLiteral("N.ro Prot."),
                                                      .grid = {.row = 2, .column = 0, .columnSpan = 2, .width = 8}});
  platform::DateBox& Dt_Prot1 = add<platform::DateBox>({.name = QStringLiteral("Dt_Prot"),
                                                        .index = 1,
                                                        .frame = &Frame1,
                                                        .label = QStringLiteral("Servizio Da Data"),
                                                        .grid = {.row = 2, .column = 2, .columnSpan = 2}});
  platform::DateBox& Dt_Prot0 = add<platform::DateBox>({.name = QStringLiteral("Dt_Prot"),
                                                        .index = 0,
                                                        .frame = &Frame1,
                                                        .label = QStringLiteral("Data Prot."),
                                                        .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  platform::DateBox& Dt_Prot2 = add<platform::DateBox>({.name = QStringLiteral("Dt_Prot"),
                                                        .index = 2,
                                                        .frame = &Frame1,
                                                        .label = QStringLiteral("A   Data"),
                                                        .grid = {.row = 3, .column = 2, .columnSpan = 2}});
  platform::Button& CmdOK = add<platform::Button>(
      {.name = QStringLiteral("CmdOK"), .caption = QStringLiteral("&Ok"), .grid = {.row = 1, .column = 0}});

  platform::ControlArray<platform::DateBox> Dt_Prot;

 protected:
  void onLoad() override;
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;
  void onUnload() override;

 private:
  bool controlla();

  platform::Ambiente& ambiente_;
  QString nome_;
  QString riferimento_;
};

}  // namespace payroll::cedolino_unico
