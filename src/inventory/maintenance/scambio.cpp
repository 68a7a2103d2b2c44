#include "inventory/maintenance/scambio.h"

#include "exchange/importazione.h"
#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/paths/paths.h"
#include "platform/text/textfile.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

namespace inventory::manutenzione {

namespace {

QString testoScambio(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
  return v.toString();
}

QString interoScambio(const QVariant& v) {
  if (v.isNull()) return {};
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (ok && d == double(qint64(d))) return QString::number(qint64(d));
  return v.toString();
}

}  // namespace

QString Riga_Scambio(const std::array<QString, Campi_Scambio>& valori, int& sostituiti, int& troncati) {
  QString riga;
  riga.reserve(Lunghezza_Riga_Scambio);
  for (int i = 0; i < Campi_Scambio; ++i) {
    const QString pulito = exchange::Pulisci_Valore(valori[std::size_t(i)], QLatin1Char('|'), sostituiti);
    const int larghezza = Larghezze_Scambio[std::size_t(i)];
    if (platform::text::characterCount(pulito) > larghezza) ++troncati;
    riga += platform::text::fitToWidth(pulito, larghezza);
    riga += QLatin1Char('|');
  }
  return riga;
}

QString Importo_Scambio(const QVariant& valore) {
  if (valore.isNull()) return {};
  QString testo = QString::number(shell::Arrotonda_Due_Decimali(valore.toDouble()), 'f', 2);
  while (testo.endsWith(QLatin1Char('0'))) testo.chop(1);
  if (testo.endsWith(QLatin1Char('.'))) testo.chop(1);
  if (testo == QLatin1String("-0")) testo = QStringLiteral("0");
  return testo;
}

int Chiede_Conferma_Bene(platform::Host& host, bool esporta, const QString& testo) {
  const QString prompt = (esporta ? QStringLiteral("Esporti") : QStringLiteral("Importi")) +
                         QStringLiteral(" il bene seguente:") + testo + QStringLiteral(" ?:") + shell::ACapo;
  const int r = host.messageBox(prompt, platform::mb::YesNoCancel, QStringLiteral("Generazione Pilotata"));
  if (r == platform::mb::Yes) return 0;
  if (r == platform::mb::No) return 1;
  return 2;
}

QString Testo_Valori_Troncati(int beni, long primo) {
  return QStringLiteral("Attenzione: in") + shell::Str(beni) +
         QStringLiteral(" beni alcuni valori sono stati troncati alla larghezza del tracciato (primo bene n.") +
         shell::Str(primo) + QStringLiteral(").");
}

QString File_Nativo(platform::Ambiente& ambiente, const QString& file) {
  return platform::paths::findCaseInsensitive(ambiente.percorsi().toNative(file.trimmed()));
}

void Esporta_Inventario(platform::Ambiente& ambiente, const Selezioni_Esporta& s, const QString& file, int& PrRiga,
                        QString& avviso) {
  PrRiga = 0;
  avviso.clear();
  platform::db::Connessione& c = ambiente.connessione();
  const QString nomeSub = QStringLiteral("Esporta_Inventario");
  QStringList righe;
  int beniTroncati = 0;
  long primoTroncato = 0;
  try {
    // Each item with its article and its location of the same school, read in the one query.
    platform::db::Recordset rs = c.query(
        QStringLiteral("SELECT i.*, a.fn_art_id AS art_id, a.fs_art_um AS art_um, a.fs_art_cat_id AS art_cat, "
                       "a.fs_art_cod AS art_cod, a.fs_art_desc AS art_desc, r.fi_rep_id AS rep_id, r.fs_rep_desc AS "
                       "rep_desc FROM tb_mag_inv i LEFT JOIN tb_mag_art a ON a.fs_art_sc = i.fs_inv_sc AND a.fn_art_id "
                       "= i.fn_inv_art_id LEFT JOIN tb_mag_rep r ON r.fs_rep_sc = i.fs_inv_sc AND r.fi_rep_id = "
                       "i.fi_inv_rep_id AND i.fi_inv_rep_id > 0 WHERE i.fs_inv_sc = ? AND i.fs_inv_quale = ? AND "
                       "i.fs_inv_carscar = 'E' AND i.fs_inv_sc_sn = 'N' ORDER BY i.fn_inv_num"),
        {s.scuola, s.inventario});
    for (; !rs.eof(); rs.moveNext()) {
      const auto v = [&rs](const char* colonna) { return rs.value(QString::fromLatin1(colonna)); };
      const QString numero = interoScambio(v("fn_inv_num"));
      std::array<QString, Campi_Scambio> campi;
      campi[0] = numero;
      campi[1] = testoScambio(v("fs_inv_quale"));
      campi[2] = testoScambio(v("fs_inv_desc"));
      campi[3] = testoScambio(v("fs_inv_cond"));
      campi[4] = interoScambio(v("fn_inv_qua"));
      campi[5] = Importo_Scambio(v("fn_inv_imp"));
      campi[6] = testoScambio(v("fs_inv_nprec"));
      campi[7] = interoScambio(v("fi_inv_rep_id"));
      campi[9] = v("fd_inv_data").isNull() ? QString() : shell::Data_Da_Valore(v("fd_inv_data"));
      campi[10] = interoScambio(v("fn_inv_art_id"));
      campi[11] = testoScambio(v("fs_inv_annota"));
      QString descArticolo, catArticolo;
      if (!v("art_id").isNull()) {
        campi[12] = testoScambio(v("art_um"));
        campi[13] = catArticolo = testoScambio(v("art_cat"));
        campi[14] = testoScambio(v("art_cod"));
        campi[15] = descArticolo = testoScambio(v("art_desc"));
      }
      campi[16] = interoScambio(v("fi_inv_tbriv_id"));
      campi[18] = interoScambio(v("fn_inv_numa"));
      campi[19] = Importo_Scambio(v("fn_inv_iva"));
      campi[20] = Importo_Scambio(v("fn_inv_valatt"));
      campi[21] = testoScambio(v("fs_inv_car_anno"));
      campi[22] = campi[7];
      // The location's description (a missing location leaves the field blank).
      if (!v("rep_id").isNull()) campi[23] = testoScambio(v("rep_desc"));
      if (s.pilota) {
        const int risposta = Chiede_Conferma_Bene(ambiente.host(), true,
                                                  QStringLiteral("<Inv.n. (") + numero + QStringLiteral(") - ") +
                                                      descArticolo.trimmed() + QStringLiteral(" - Categ. (") +
                                                      catArticolo.trimmed() + QStringLiteral(")>"));
        if (risposta == 1) continue;
        if (risposta == 2) break;
      }
      if (s.pannello)
        s.pannello(QStringLiteral(" Articolo in esame: ") + numero + QStringLiteral(" - ") + campi[2]);
      int sostituiti = 0;
      int troncati = 0;
      righe << Riga_Scambio(campi, sostituiti, troncati);
      if (troncati > 0 && beniTroncati++ == 0) primoTroncato = long(v("fn_inv_num").toLongLong());
    }
  } catch (const std::exception& e) {
    // Nothing is written from an inventory that could not be read whole.
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    return;
  }
  const QString finale = File_Nativo(ambiente, file);
  const QString temporaneo = finale + QStringLiteral(".tmp");
  output::Testi_Disco testi;
  testi.protetto = QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione");
  testi.assente = QStringLiteral("Inserire il disco nell' unità A");
  testi.pieno = QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A");
  try {
    const bool scritto = output::Scrivi_Con_Riprova(
        ambiente.host(), s.titolo, testi, {temporaneo},
        [&] {
          platform::text::writeLines(temporaneo, righe);
          output::Sostituisci_File(temporaneo, finale);
        },
        [&] { QFile::remove(temporaneo); });
    if (!scritto) return;
  } catch (const std::exception& e) {
    QFile::remove(temporaneo);
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    return;
  }
  PrRiga = int(righe.size());
  if (beniTroncati > 0) avviso = Testo_Valori_Troncati(beniTroncati, primoTroncato);
}

void Verifica_Esistenza_file(platform::Ambiente& ambiente, bool esporta, const QString& file,
                             const QString& titolo, int& Fine) {
  platform::Host& host = ambiente.host();
  const QString nativo = File_Nativo(ambiente, file);
  const QFileInfo info(nativo);
  if (!QFileInfo(info.absolutePath()).isDir()) {
    host.messageBox(QStringLiteral("Il percorso del file <") + file + QStringLiteral("> non esiste. Impossibile proseguire"),
                    platform::mb::Information, titolo);
    Fine = 1;
    return;
  }
  if (esporta) {
    if (info.exists() &&
        host.messageBox(QStringLiteral("Il file <") + file + QStringLiteral("> già esiste.") + QStringLiteral("\r\n") +
                            QStringLiteral("Vuoi Sovrascriverlo ?"),
                        platform::mb::YesNo, QStringLiteral("Esportazione Inventario")) != platform::mb::Yes)
      Fine = 1;
    return;
  }
  if (!info.isFile()) {
    host.messageBox(QStringLiteral("Non esiste l'Archivio Inventario ") + file + QStringLiteral(". Impossibile proseguire"),
                    platform::mb::Information, titolo);
    Fine = 1;
    return;
  }
  if (info.size() == 0) {
    host.messageBox(QStringLiteral("Non esiste l'archivio Inventario ") + file + QStringLiteral(". Impossibile proseguire"),
                    platform::mb::Information, titolo);
    Fine = 1;
  }
}

}  // namespace inventory::manutenzione
