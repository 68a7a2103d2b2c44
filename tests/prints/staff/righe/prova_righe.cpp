/*
 * Prepares a form, fills the staff table through SQL and reads back the printed lines for the
 * tests built on it. A test inserts its rows, calls `apriStampa`, runs the printing code and then
 * calls `stampate`, which closes the device before reading the file. The flag `aperta_` is shared
 * by these steps, so that TearDown closes the device only if it is still open.
 */
#include "prova_righe.h"

#include "output/dispositivo.h"
#include "platform/text/textfile.h"

#include <QDir>

namespace prova_righe {

void ProvaRighe::SetUp() {
  form_ = std::make_unique<prints::staff::QVDISTDI>(ambiente());
  form_->Data_Stampa.setText(QStringLiteral("15/01/2025"));
  form_->Br = QStringLiteral("|");
  // Lines go straight to the file: no title line first.
  form_->Primst = 1;
}

void ProvaRighe::TearDown() {
  // Closing needs the separator held by the form, so it comes before the form is released.
  if (aperta_) output::Chiudi_Disp_Stampa(ambiente(), form_->Br);
  form_.reset();
}

void ProvaRighe::esegui(const QString& sql, const QVariantList& parametri) {
  ambiente().connessione().execute(sql, parametri);
}

void ProvaRighe::inserisciDipendente(const QString& id, const QStringList& colonne,
                                     const QVariantList& valori) {
  // One placeholder more than `colonne`, for the id that leads the values.
  QStringList segni(colonne.size() + 1, QStringLiteral("?"));
  QVariantList tutti{id};
  tutti << valori;
  esegui(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, %1) VALUES (%2)")
             .arg(colonne.join(QStringLiteral(", ")), segni.join(QStringLiteral(", "))),
         tutti);
  posizionaDip(id);
}

void ProvaRighe::posizionaDip(const QString& id) {
  form_->Dip =
      ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_cnl_dip WHERE fs_dip_id = ?"), {id});
  // A fatal assertion leaves this helper only; the calling test goes on.
  ASSERT_FALSE(form_->Dip.eof()) << id.toStdString();
}

void ProvaRighe::apriStampa() {
  auto& d = output::dispositivo(ambiente());
  d.Tipo_Dispositivo = output::Dispositivo_File;
  d.Separatore = form_->Br;
  file_ = QDir(prova.cartella()).filePath(QStringLiteral("righe.txt"));
  host().answerSaveFile(file_);
  int risposta = 0;
  ASSERT_EQ(output::Init_Dispositivo(ambiente(), 132, risposta), 0);
  aperta_ = true;
}

QStringList ProvaRighe::stampate() {
  if (aperta_) output::Chiudi_Disp_Stampa(ambiente(), form_->Br);
  aperta_ = false;
  return platform::text::readLines(file_);
}

QString celle(const QStringList& valori) {
  QString riga;
  for (const QString& v : valori) riga += v + QLatin1Char('|');
  return riga;
}

}  // namespace prova_righe
