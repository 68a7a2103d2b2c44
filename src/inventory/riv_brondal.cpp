#include "inventory/riv_brondal.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/tabelle.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace inventory {

using platform::Ambiente;
using platform::Errore;
using platform::db::Connessione;
using platform::db::Recordset;
namespace codici = platform::codici;

namespace {

const QString kCreazione = QStringLiteral(
    "CREATE TABLE tb_mag_riv_brondal (fs_riv_sc varchar(16) NOT NULL, fs_riv_inv_ori varchar(2) NOT NULL, "
    "fs_riv_data_acq varchar(8) NOT NULL, fn_riv_num_inv_ori numeric(9,0) NOT NULL, "
    "fs_riv_data_riv varchar(8) NOT NULL, fn_riv_val_ori varchar(16) NOT NULL, "
    "fn_riv_val_riv varchar(16) NOT NULL, fs_riv_tipo_riv varchar(1) NOT NULL, "
    "fs_riv_anni_riv varchar(2) NOT NULL, fs_riv_perc_riv varchar(5) NOT NULL, "
    "fs_riv_note varchar(256) NOT NULL, fn_riv_num_inv_riv numeric(9,0) NULL, fs_riv_inv_des varchar(2) NULL)");
const QString kChiavePrimaria = QStringLiteral(
    "ALTER TABLE tb_mag_riv_brondal ADD PRIMARY KEY (fs_riv_sc, fs_riv_inv_ori, fs_riv_data_acq, "
    "fn_riv_num_inv_ori, fs_riv_data_riv)");
const QString kInserimento = QStringLiteral(
    "INSERT INTO tb_mag_riv_brondal (fs_riv_sc, fs_riv_inv_ori, fs_riv_data_acq, fn_riv_num_inv_ori, "
    "fs_riv_data_riv, fn_riv_val_ori, fn_riv_val_riv, fs_riv_tipo_riv, fs_riv_anni_riv, fs_riv_perc_riv, "
    "fs_riv_note, fn_riv_num_inv_riv, fs_riv_inv_des) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The inventory number is bound as a number, so that every engine compares it as one; a text that
// is not a whole number is handed over as it is and the database judges it.
QVariant numeroInventario(const QString& numero) {
  bool ok = false;
  const qlonglong n = numero.trimmed().toLongLong(&ok);
  return ok ? QVariant(n) : QVariant(numero.isNull() ? QStringLiteral("") : numero);
}

// A text value as bound: never Null (the drivers bind a null QString as NULL, which the NOT NULL
// columns refuse and no key comparison matches).
QString testo(const QString& valore) {
  return valore.isNull() ? QStringLiteral("") : valore;
}

bool eTesto(const QVariant& valore) {
  return valore.typeId() == QMetaType::QString;
}

// An amount as stored: a number through the one number-to-text conversion, a text without its
// surrounding blanks.
QString testoImporto(const QVariant& valore) {
  if (eTesto(valore)) return testo(valore.toString().trimmed());
  return testo(platform::text::valueToText(valore).trimmed());
}

QString testoFattore(const QVariant& valore, bool& adattato) {
  if (eTesto(valore)) {
    const QString scritto = testo(valore.toString().trimmed());
    if (scritto.size() <= Larghezza_Perc_Riv) return scritto;
    if (const auto numero = Numero_Riv_Brondal(scritto)) return Testo_Fattore(*numero, Larghezza_Perc_Riv, adattato);
    return scritto;
  }
  if (valore.isNull() || !valore.canConvert<double>()) return testo(platform::text::valueToText(valore).trimmed());
  return Testo_Fattore(valore.toDouble(), Larghezza_Perc_Riv, adattato);
}

QString testoNota(const QString& nota, bool& adattato) {
  if (nota.size() <= Larghezza_Nota_Riv) return testo(nota);
  adattato = true;
  return nota.left(Larghezza_Nota_Riv);
}

}  // namespace

void Crea_Tabella_Tb_mag_riv_brondal(Ambiente& ambiente) {
  const QString nomeSub = QStringLiteral("Crea_Tabella_Tb_mag_riv_brondal");
  Connessione& db = ambiente.connessione();
  try {
    db.execute(kCreazione);
  } catch (const Errore& e) {
    // "Already exists": the table is there; the key is still tried, for a table whose first
    // creation was cut short before it.
    if (e.numero() != codici::ErroreGenerico) {
      shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
      return;
    }
  }
  try {
    db.execute(kChiavePrimaria);
  } catch (const Errore& e) {
    if (e.numero() != codici::ErroreGenerico) shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
}

Recordset Apri_Riv_Brondal(Connessione& connessione, const Chiave_Riv_Brondal& chiave) {
  return connessione.query(
      QStringLiteral("SELECT * FROM tb_mag_riv_brondal WHERE fs_riv_sc = ? AND fs_riv_inv_ori = ? AND "
                     "fs_riv_data_acq = ? AND fn_riv_num_inv_ori = ? AND fs_riv_data_riv = ?"),
      {testo(chiave.Cod_Scu), testo(chiave.Cod_Inv), testo(chiave.Dt_Acq), numeroInventario(chiave.Num_Inv_Ori),
       testo(chiave.Dt_Riv)});
}

bool Agg_Rec_Rivalutazione(Ambiente& ambiente, int& Salta, const QString& Cod_Scu, const QString& Cod_Inv,
                           const QString& Dt_Acq, const QString& Num_Inv_Ori, const QString& Dt_Riv,
                           const QVariant& Val_Att, const QVariant& Val_Riv, const QString& N_anni,
                           const QString& Tp_Riv, const QVariant& Perc_Riv, const QString& Nota) {
  const QString nomeSub = QStringLiteral("Agg_Rec_Rivalutazione");
  Salta = 0;
  bool adattato = false;
  const QString fattore = testoFattore(Perc_Riv, adattato);
  const QString nota = testoNota(Nota, adattato);

  Recordset Use;
  try {
    Use = Apri_Riv_Brondal(ambiente.connessione(), {Cod_Scu, Cod_Inv, Dt_Acq, Num_Inv_Ori, Dt_Riv});
  } catch (const Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    return adattato;
  }

  if (!Use.eof()) {
    // A row whose source inventory code is empty is left as it is.
    if (!Use.text(QStringLiteral("fs_riv_inv_ori")).isEmpty()) {
      // One bad value does not stop the others.
      const auto imposta = [&](const char* colonna, const QVariant& valore) {
        try {
          Use.setValue(QString::fromLatin1(colonna), valore);
        } catch (const std::exception& e) {
          shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
        }
      };
      imposta("fn_riv_val_ori", testoImporto(Val_Att));
      imposta("fn_riv_val_riv", testoImporto(Val_Riv));
      imposta("fs_riv_tipo_riv", testo(Tp_Riv));
      imposta("fs_riv_anni_riv", testo(N_anni));
      imposta("fs_riv_perc_riv", fattore);
      // The trailing blank marks a row written again at the same date; the note keeps its width.
      imposta("fs_riv_note", (nota + QLatin1Char(' ')).left(Larghezza_Nota_Riv));
      try {
        Use.update();
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
        try {
          Use.cancelUpdate();
        } catch (const std::exception&) {
          // Nothing was pending any more.
        }
      }
    }
    Use.close();
    return adattato;
  }
  Use.close();

  // No row: a new one. Its failure is the caller's to report.
  ambiente.connessione().execute(
      kInserimento, {testo(Cod_Scu), testo(Cod_Inv), testo(Dt_Acq), numeroInventario(Num_Inv_Ori), testo(Dt_Riv),
                     testoImporto(Val_Att), testoImporto(Val_Riv), testo(Tp_Riv), testo(N_anni), fattore, nota, 0,
                     QStringLiteral("")});
  Salta = 1;
  return adattato;
}

void Leggi_Id_Riv_Brondal(Ambiente& ambiente, int& Salta, const QString& Cod_Scu, const QString& Cod_Inv,
                          const QString& Dt_Acq, const QString& Num_Inv_Ori, const QString& Dt_Riv,
                          QString& Stringa) {
  Salta = 0;
  Stringa.clear();
  try {
    Recordset Use = Apri_Riv_Brondal(ambiente.connessione(), {Cod_Scu, Cod_Inv, Dt_Acq, Num_Inv_Ori, Dt_Riv});
    if (Use.eof()) {
      Salta = 1;
      return;
    }
    Stringa = Use.text(QStringLiteral("fs_riv_tipo_riv"));
  } catch (const std::exception& e) {
    // The table cannot be read: shown once, and the caller goes on as with a row of no method.
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Riv_Brondal"), e);
    Stringa.clear();
  }
}

int Azzera_Rivalutazioni(Connessione& connessione, const QString& Cod_Scu, const QString& Cod_Inv) {
  return connessione.execute(
      QStringLiteral("DELETE FROM tb_mag_riv_brondal WHERE fs_riv_sc = ? AND fs_riv_inv_ori = ?"),
      {Cod_Scu, Cod_Inv});
}

std::optional<double> Numero_Riv_Brondal(const QString& testo) {
  QString t = testo.trimmed();
  if (t.isEmpty()) return std::nullopt;
  // The writer never groups digits: a single "." is a decimal mark written under other settings.
  if (!t.contains(QLatin1Char(','))) {
    if (t.count(QLatin1Char('.')) > 1) return std::nullopt;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
  } else if (t.contains(QLatin1Char('.'))) {
    return std::nullopt;
  }
  return platform::text::parseNumber(t);
}

QString Testo_Fattore(double fattore, int larghezza, bool& adattato) {
  QString scritto = platform::text::valueToText(fattore);
  if (scritto.size() <= larghezza || !std::isfinite(fattore)) return scritto;
  const qsizetype virgola = scritto.indexOf(QLatin1Char(','));
  if (virgola < 0) return scritto;  // a whole number too long for the column: nothing to round away
  adattato = true;
  for (int decimali = std::max<int>(0, larghezza - static_cast<int>(virgola) - 1); decimali >= 0; --decimali) {
    scritto = platform::text::valueToText(platform::text::roundDecimal(fattore, decimali));
    if (scritto.size() <= larghezza) break;
  }
  return scritto;
}

inventory::Stato_Rivalutazioni Verifica_Tb_mag_riv_brondal(Ambiente& ambiente) {
  using inventory::Stato_Rivalutazioni;
  Connessione& db = ambiente.connessione();
  try {
    Recordset Riv = db.query(QStringLiteral("SELECT COUNT(*) FROM tb_mag_riv_brondal"));
    const bool vuota = Riv.eof() || Riv.value(0).toLongLong() == 0;
    Riv.close();
    return vuota ? Stato_Rivalutazioni::Vuota : Stato_Rivalutazioni::Con_Righe;
  } catch (const std::exception& e) {
    if (db.isOpen() && !platform::db::tabellaPresente(db, Tabella_Rivalutazioni)) return Stato_Rivalutazioni::Mancante;
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Verifica_Tb_mag_riv_brondal"), e);
    return Stato_Rivalutazioni::Errore;
  }
}

}  // namespace inventory
