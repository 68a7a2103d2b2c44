/*
 * Stores the header and the rows of a list in two tables that share the key prg_movimento.
 * Testata_Da_Finestra collects the header from the window; each writer then turns its data into
 * one ordered list of column and text pairs, from which both the SQL and the bound values are
 * built. When a write fails, the columns it names that an older table lacks are added and the
 * write is tried once more. If none was missing, or the second try fails, the exception reaches
 * the caller.
 */
#include "payroll/central/archivio_liste_cu.h"

#include "payroll/central/qvstgecu.h"
#include "payroll/central/tabelle_cu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/tabelle.h"

#include <QVariantList>

#include <exception>
#include <utility>

namespace payroll::cedolino_unico {

namespace {

using Colonne_Valori_CU = QList<std::pair<QString, QString>>;

// A column that is always written gets a text, an empty one included, never NULL.
QString testoColonna(const QString& valore) {
  // A QString can be null or merely empty, and only the null one risks being bound as NULL; the
  // literal is empty but not null.
  return valore.isNull() ? QStringLiteral("") : valore;
}

// The columns of a header write, in their order, each only when it is written.
Colonne_Valori_CU colonneScritturaTestata(const Testata_Lista_CU& t) {
  Colonne_Valori_CU c;
  // An empty value leaves its column out of the statement, so an UPDATE keeps what the row already
  // holds there. It also means that a table without these columns is not upgraded until one of
  // them is filled.
  const auto seNonVuota = [&c](const char* colonna, const QString& valore) {
    if (!valore.isEmpty()) c.append({QString::fromLatin1(colonna), valore});
  };
  seNonVuota("fs_tes_tp_tass", t.tp_tass);
  seNonVuota("fs_tes_dt_in_comp", t.dt_in_comp);
  seNonVuota("fs_tes_dt_fi_comp", t.dt_fi_comp);
  seNonVuota("fs_tes_cod_sottoc", t.cod_sottoc);
  seNonVuota("fs_tes_oggetto", t.oggetto);
  c.append({QStringLiteral("fs_tes_sc"), t.scuola});
  c.append({QStringLiteral("fs_tes_anno"), t.anno});
  c.append({QStringLiteral("fs_tes_mese"), t.mese});
  c.append({QStringLiteral("fs_tes_capitolo"), t.capitolo});
  c.append({QStringLiteral("fs_tes_sottoconto"), t.piano});
  c.append({QStringLiteral("fs_tes_Str_Retr"), t.compenso});
  c.append({QStringLiteral("fs_tes_nome_file"), t.nome_file});
  for (int k = 0; k < 5; ++k) c.append({QStringLiteral("fs_tes_des_col%1").arg(k + 1), t.des_col[size_t(k)]});
  for (int k = 0; k < 5; ++k) c.append({QStringLiteral("fdc_tes_val_col%1").arg(k + 1), t.val_col[size_t(k)]});
  c.append({QStringLiteral("fdc_tes_val_Tot"), t.totale});
  c.append({QStringLiteral("fs_tes_flg_aut"), t.autorizzato});
  c.append({QStringLiteral("fs_tes_flg1"), t.flg1});
  c.append({QStringLiteral("fs_tes_flg2"), t.flg2});
  // Written even when empty, so a header write to a table without columns 6 to 8 fails at first
  // and brings in their upgrade. Index 5 is column 6.
  for (int k = 5; k < 8; ++k) c.append({QStringLiteral("fs_tes_des_col%1").arg(k + 1), t.des_col[size_t(k)]});
  for (int k = 5; k < 8; ++k) c.append({QStringLiteral("fdc_tes_val_col%1").arg(k + 1), t.val_col[size_t(k)]});
  return c;
}

// After a failed write: adds the later columns that the write names and the table lacks, each
// upgrade once. False when none was missing, so the failure was another one.
bool aggiornaColonneMancanti(platform::Ambiente& ambiente, const QString& tabella, const Colonne_Valori_CU& colonne,
                             const QList<std::pair<QStringList, void (*)(platform::Ambiente&)>>& aggiornamenti) {
  const auto struttura = platform::db::strutturaTabella(ambiente.connessione(), tabella);
  // With no structure to compare, nothing can be said to be missing; false makes the caller pass
  // the failure on.
  if (!struttura) return false;
  bool aggiornato = false;
  // The structure was read before the first upgrade and is not read again. That is enough because
  // the lists of the header upgrades have no column in common.
  for (const auto& [nomi, aggiorna] : aggiornamenti) {
    bool manca = false;
    for (const auto& [colonna, valore] : colonne)
      if (nomi.contains(colonna, Qt::CaseInsensitive) && !struttura->haColonna(colonna)) manca = true;
    if (manca) {
      aggiorna(ambiente);
      aggiornato = true;
    }
  }
  return aggiornato;
}

// The columns whose absence calls for Aggiunge_Colonne_Testata_1. A column added to the header
// write later needs a place in a list like this, or its absence ends in the rethrow.
const QStringList& colonneAggiornamentoTestata1() {
  static const QStringList c{QStringLiteral("fs_tes_tp_tass"), QStringLiteral("fs_tes_dt_in_comp"),
                             QStringLiteral("fs_tes_dt_fi_comp"), QStringLiteral("fs_tes_cod_sottoc"),
                             QStringLiteral("fs_tes_oggetto")};
  return c;
}

const QStringList& colonneAggiornamentoTestata2() {
  static const QStringList c{QStringLiteral("fs_tes_des_col6"),  QStringLiteral("fdc_tes_val_col6"),
                             QStringLiteral("fs_tes_des_col7"),  QStringLiteral("fdc_tes_val_col7"),
                             QStringLiteral("fs_tes_des_col8"),  QStringLiteral("fdc_tes_val_col8")};
  return c;
}

const QStringList& colonneAggiornamentoRighe() {
  static const QStringList c{QStringLiteral("fdc_rig_num_col6"), QStringLiteral("fdc_rig_num_col7"),
                             QStringLiteral("fdc_rig_num_col8")};
  return c;
}

// A blank date gives a null text, which makes colonneScritturaTestata leave the date's column out.
QString testoData(const platform::DateBox& d) {
  return d.isEmpty() || d.text().trimmed().isEmpty() ? QString() : d.text();
}

}  // namespace

Testata_Lista_CU Testata_Da_Finestra(const QVSTGECU& f) {
  Testata_Lista_CU t;
  t.numero = f.Id_Lista;
  t.tp_tass = f.T_Sel29.text();
  t.dt_in_comp = testoData(f.Dt0);
  t.dt_fi_comp = testoData(f.Dt1);
  // For stipendi the text stays null and its column is not written. The compenso below is null in
  // that case too, but its column is always written, as an empty text.
  if (!f.stipendi()) t.cod_sottoc = f.T_Sel27.text();
  t.oggetto = f.T_Sel28.text();
  t.scuola = f.Scuola_Lista;
  t.anno = f.T_Sel0.text();
  t.mese = f.T_Sel1.text();
  t.capitolo = f.T_Sel2.text();
  t.piano = f.T_Sel3.text();
  t.compenso = f.stipendi() ? QString() : f.T_Sel4.text();
  t.nome_file = f.T_Sel5.text();
  // Listed in column order, with each value eight controls after its title: T_Sel6 and T_Sel14 are
  // column 1. Both arrays must keep the same order, or values would be stored under other titles.
  const platform::TextBox* titoli[] = {&f.T_Sel6, &f.T_Sel7, &f.T_Sel8, &f.T_Sel9,
                                       &f.T_Sel10, &f.T_Sel11, &f.T_Sel12, &f.T_Sel13};
  const platform::TextBox* valori[] = {&f.T_Sel14, &f.T_Sel15, &f.T_Sel16, &f.T_Sel17,
                                       &f.T_Sel18, &f.T_Sel19, &f.T_Sel20, &f.T_Sel21};
  for (size_t k = 0; k < 8; ++k) {
    t.des_col[k] = titoli[k]->text();
    t.val_col[k] = valori[k]->text();
  }
  t.totale = f.T_Sel22.text();
  t.autorizzato = f.Autorizzato.isTicked() ? QStringLiteral("1") : QStringLiteral("0");
  t.flg1 = f.area();
  t.flg2 = QStringLiteral("0");
  return t;
}

// A caricata other than 0 updates the row, 0 inserts one. The key is the numero parameter, not
// testata.numero. False can only come from the UPDATE, when its execute result is not above 0; the
// INSERT gives true or throws.
bool Scrive_su_tb_sti_cu_tes_brondal(platform::Ambiente& ambiente, const Testata_Lista_CU& testata, int caricata,
                                     long numero) {
  platform::db::Connessione& db = ambiente.connessione();
  const Colonne_Valori_CU colonne = colonneScritturaTestata(testata);
  // Filled in the same loop because the placeholders are matched to the values by position.
  QStringList nomi;
  QVariantList valori;
  for (const auto& [colonna, valore] : colonne) {
    nomi << colonna;
    valori << testoColonna(valore);
  }
  for (int tentativo = 0;; ++tentativo) {
    try {
      if (caricata != 0) {
        QStringList assegna;
        for (const QString& n : nomi) assegna << n + QStringLiteral(" = ?");
        QVariantList parametri = valori;
        // Goes last because the WHERE placeholder follows those of the columns; in the INSERT the
        // number comes first.
        parametri << QVariant::fromValue(qlonglong(numero));
        return db.execute(QStringLiteral("UPDATE tb_sti_cu_tes_brondal SET ") + assegna.join(QStringLiteral(", ")) +
                              QStringLiteral(" WHERE prg_movimento = ?"),
                          parametri) > 0;
      }
      QVariantList parametri{QVariant::fromValue(qlonglong(numero))};
      parametri << valori;
      // The first ? is the number's, and one more follows for each column: three columns give (?,
      // ?, ?, ?).
      db.execute(QStringLiteral("INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, ") + nomi.join(QStringLiteral(", ")) +
                     QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(nomi.size()) + QLatin1Char(')'),
                 parametri);
      return true;
    } catch (const std::exception&) {
      // On the second failure the test stops here without another upgrade, so the loop runs at
      // most twice. The bare throw keeps the exception as it was raised.
      if (tentativo >= 1 ||
          !aggiornaColonneMancanti(ambiente, Tabella_Testate, colonne,
                                   {{colonneAggiornamentoTestata1(), &Aggiunge_Colonne_Testata_1},
                                    {colonneAggiornamentoTestata2(), &Aggiunge_Colonne_Testata_2}}))
        throw;
    }
  }
}

// Removes the header only; the rows have their own delete below. A number without a header is no
// error.
void Cancella_righe_da_tb_sti_cu_tes_brondal(platform::Ambiente& ambiente, long numero) {
  ambiente.connessione().execute(QStringLiteral("DELETE FROM tb_sti_cu_tes_brondal WHERE prg_movimento = ?"),
                                 {QVariant::fromValue(qlonglong(numero))});
}

// Rows are only ever inserted: unlike the header, this writer has no UPDATE.
void Scrive_su_tb_sti_cu_rig_brondal(platform::Ambiente& ambiente, long numero, int riga,
                                     const Riga_Lista_CU::Valori& valori, const QString& area) {
  Colonne_Valori_CU colonne{{QStringLiteral("fs_rig_dip_id"), valori.codice},
                            {QStringLiteral("fs_rig_nota"), valori.nota},
                            {QStringLiteral("fs_rig_flg1"), area},
                            {QStringLiteral("fs_rig_flg2"), QStringLiteral("0")}};
  for (int k = 0; k < Riga_Lista_CU::Colonne; ++k) {
    // A blank quantity is stored as "0", while a blank importo is stored as an empty text.
    const QString q = valori.quantita[size_t(k)].trimmed();
    colonne.append({QStringLiteral("fdc_rig_num_col%1").arg(k + 1), q.isEmpty() ? QStringLiteral("0") : q});
  }
  colonne.append({QStringLiteral("fdc_rig_importo"), valori.importo.trimmed()});
  QStringList nomi{QStringLiteral("prg_movimento"), QStringLiteral("prg_riga")};
  QVariantList parametri{QVariant::fromValue(qlonglong(numero)), riga};
  for (const auto& [colonna, valore] : colonne) {
    nomi << colonna;
    parametri << testoColonna(valore);
  }
  // nomi already includes the two key columns, so the repeat count is one less than its size: 6
  // names give 1 + 5 placeholders.
  const QString sql = QStringLiteral("INSERT INTO tb_sti_cu_rig_brondal (") + nomi.join(QStringLiteral(", ")) +
                      QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(nomi.size() - 1) +
                      QLatin1Char(')');
  for (int tentativo = 0;; ++tentativo) {
    try {
      // The retry sends the same text and values, since an upgrade changes the table and not the
      // statement.
      ambiente.connessione().execute(sql, parametri);
      return;
    } catch (const std::exception&) {
      if (tentativo >= 1 || !aggiornaColonneMancanti(ambiente, Tabella_Righe, colonne,
                                                     {{colonneAggiornamentoRighe(), &Aggiunge_Colonne_Righe}}))
        throw;
    }
  }
}

void Cancella_righe_da_tb_sti_cu_rig_brondal(platform::Ambiente& ambiente, long numero) {
  ambiente.connessione().execute(QStringLiteral("DELETE FROM tb_sti_cu_rig_brondal WHERE prg_movimento = ?"),
                                 {QVariant::fromValue(qlonglong(numero))});
}

}  // namespace payroll::cedolino_unico
