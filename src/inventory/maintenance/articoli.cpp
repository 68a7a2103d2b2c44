/*
 * Finds or makes the counterpart of an article in another school, so that an inventory item moved
 * there can name it. Articolo_Su_Destinazione drives the rest: it reads the source row into a hash
 * keyed by column name, searches the destination for a match, and only when there is none inserts
 * a copy built from that hash. The INSERT itself tests whether a proposed id is free. The copy and
 * a counter row created for it share one transaction scope.
 */
#include "inventory/maintenance/articoli.h"

#include "inventory/contatore_magazzino.h"
#include "inventory/maintenance/contatori.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"

#include <QStringList>

namespace inventory::manutenzione {

namespace {

// The columns copied when the source has a value, in the order they are written.
const char* const colonneArticoloCopiate[] = {
    "fs_art_ultdesc",    "fs_art_marca",      "fs_art_codiso",     "fs_art_codfor",     "fs_art_codbarre",
    "fs_art_codstat",    "fs_art_ubicaz",     "fs_art_annota",     "fs_art_cat_id",     "fi_art_tbriv_id",
    "fi_art_mac_id",     "fi_art_set_id",     "fs_art_um",         "fs_art_um1_sn",     "fs_art_um1_desc",
    "fs_art_um1_oper",   "fn_art_um1_rapp",   "fs_art_um2_sn",     "fs_art_um2_desc",   "fs_art_um2_oper",
    "fn_art_um2_rapp",   "fs_art_um3_sn",     "fs_art_um3_desc",   "fs_art_um3_oper",   "fn_art_um3_rapp",
    "fs_art_um4_sn",     "fs_art_um4_desc",   "fs_art_um4_oper",   "fn_art_um4_rapp",   "fn_art_scmin",
    "fn_art_scmax",      "fn_art_costo",      "fn_art_iva",        "fs_art_forult1_id", "fs_art_forult2_id",
    "fs_art_forult3_id", "fd_art_ultcar",     "fd_art_ultsca"};
// The page and price-list numbers: 0 in the copy where the source has one.
const char* const colonneArticoloAZero[] = {"fn_art_npg_scheda", "fn_art_npg_pag", "fn_art_p_mag", "fn_art_p_fac"};
// Written after the zeroed columns, but by the same rule as the first list: skipped when Null in
// the source.
const char* const colonneArticoloFinali[] = {"fs_art_f_fac", "fn_art_costo_euro"};
// The columns bound as numbers.
bool colonnaArticoloCosto(const QString& colonna) {
  return colonna == QLatin1String("fn_art_costo") || colonna == QLatin1String("fn_art_costo_euro");
}

}  // namespace

std::optional<Articolo> Leggi_Articolo(platform::db::Connessione& connessione, const QString& scuola, long id) {
  platform::db::Recordset rs = connessione.query(
      QStringLiteral("SELECT * FROM tb_mag_art WHERE fs_art_sc = ? AND fn_art_id = ?"), {scuola, qint64(id)});
  if (rs.eof()) return std::nullopt;
  Articolo a;
  // Keys keep the spelling the read returns, and look-ups are case-sensitive. A column the row
  // lacks later reads as an invalid QVariant, which isNull() treats like a stored Null.
  for (int i = 0; i < rs.fieldCount(); ++i) a.insert(rs.fieldName(i), rs.value(i));
  return a;
}

std::optional<long> Trova_Articolo(platform::db::Connessione& connessione, const QString& scuola,
                                   const QString& codice, const QString& descrizione, const QString& tipo) {
  const bool senzaCodice = codice == QLatin1String("NULL");
  platform::db::Recordset rs =
      senzaCodice ? connessione.query(QStringLiteral("SELECT fn_art_id FROM tb_mag_art WHERE fs_art_sc = ? AND "
                                                     "fs_art_desc = ? AND fs_art_tipo = ? ORDER BY fn_art_id"),
                                      {scuola, descrizione, tipo})
                  : connessione.query(QStringLiteral("SELECT fn_art_id FROM tb_mag_art WHERE fs_art_sc = ? AND "
                                                     "fs_art_cod = ? AND fs_art_desc = ? AND fs_art_tipo = ? "
                                                     "ORDER BY fn_art_id"),
                                      {scuola, codice, descrizione, tipo});
  if (rs.eof()) return std::nullopt;
  return long(rs.value(0).toLongLong());
}

void Scrivi_Articolo(platform::db::Connessione& connessione, const Articolo& origine, const QString& scuola, long id,
                     bool conCodice) {
  // The two lists must grow in step, because the n-th placeholder takes the n-th value.
  QStringList colonne = {QStringLiteral("fs_art_sc"), QStringLiteral("fn_art_id"), QStringLiteral("fs_art_tipo")};
  QVariantList valori = {scuola, qint64(id), origine.value(QStringLiteral("fs_art_tipo"))};
  if (conCodice) {
    colonne << QStringLiteral("fs_art_cod");
    valori << origine.value(QStringLiteral("fs_art_cod"));
  }
  colonne << QStringLiteral("fs_art_desc");
  valori << origine.value(QStringLiteral("fs_art_desc"));
  const auto copia = [&](const char* nome) {
    const QString colonna = QString::fromLatin1(nome);
    const QVariant v = origine.value(colonna);
    // A Null column is left out of the INSERT, so the table's own default applies to it instead of
    // an explicit Null.
    if (v.isNull()) return;
    colonne << colonna;
    // A cost read as the text "12.5" is bound as the number 12.5.
    valori << (colonnaArticoloCosto(colonna) ? QVariant(v.toDouble()) : v);
  };
  for (const char* nome : colonneArticoloCopiate) copia(nome);
  for (const char* nome : colonneArticoloAZero) {
    const QString colonna = QString::fromLatin1(nome);
    if (origine.value(colonna).isNull()) continue;
    colonne << colonna;
    valori << 0;
  }
  for (const char* nome : colonneArticoloFinali) copia(nome);
  QStringList segnaposto;
  for (qsizetype i = 0; i < colonne.size(); ++i) segnaposto << QStringLiteral("?");
  connessione.execute(QStringLiteral("INSERT INTO tb_mag_art (") + colonne.join(QStringLiteral(", ")) +
                          QStringLiteral(") VALUES (") + segnaposto.join(QStringLiteral(", ")) + QLatin1Char(')'),
                      valori);
}

long Articolo_Su_Destinazione(platform::db::Connessione& connessione, const QString& scuolaOrigine,
                              const QString& scuolaDestinazione, long id) {
  if (scuolaOrigine == scuolaDestinazione) return id;
  const std::optional<Articolo> origine = Leggi_Articolo(connessione, scuolaOrigine, id);
  if (!origine) return id;
  const QVariant cod = origine->value(QStringLiteral("fs_art_cod"));
  // A Null code becomes the marker that Trova_Articolo tests, which drops the code from the
  // search: in SQL a comparison with Null is never true and would find nothing.
  const QString codice = cod.isNull() ? QStringLiteral("NULL") : cod.toString();
  const QString descrizione = origine->value(QStringLiteral("fs_art_desc")).toString();
  const QString tipo = origine->value(QStringLiteral("fs_art_tipo")).toString();
  // Searched before copying, so that several items naming the same article can share the copy made
  // for the first of them.
  if (const std::optional<long> trovato =
          Trova_Articolo(connessione, scuolaDestinazione, codice, descrizione, tipo))
    return *trovato;
  platform::db::TransactionScope copia(connessione);
  const bool conCodice = codice != QLatin1String("NULL");
  const auto inserisci = [&](int k) {
    try {
      Scrivi_Articolo(connessione, *origine, scuolaDestinazione, k, conCodice);
      return true;
    } catch (const platform::Errore& e) {
      // False reports id `k` as taken, so that another number can be tried; any other database
      // error leaves the function before the commit below.
      if (e.numero() == platform::codici::VincoloViolato) return false;
      throw;
    }
  };
  const auto massimo = [&] {
    // No filter on the school, since ids are unique across the table: with 12 as the destination's
    // highest id and 40 elsewhere, this gives 40. An empty table gives 0.
    platform::db::Recordset rs = connessione.query(QStringLiteral("SELECT MAX(fn_art_id) FROM tb_mag_art"));
    return rs.eof() || rs.value(0).isNull() ? 0 : rs.value(0).toInt();
  };
  const inventory::Numero_Magazzino preso = inventory::Prendi_Numero_Magazzino(
      connessione, scuolaDestinazione, Contatore_Articoli, inserisci, massimo);
  // The new row holds the number just used, not the next one: after article 41 it holds 41.
  if (preso.contatoreMancante) Crea_Contatore(connessione, scuolaDestinazione, Contatore_Articoli, preso.numero);
  copia.commit();
  return preso.numero;
}

}  // namespace inventory::manutenzione
