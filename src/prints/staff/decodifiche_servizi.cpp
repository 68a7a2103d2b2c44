/*
 * Turns the codes of a service period into printable text. Most lookups differ only in their
 * table, columns, blank-code guard and message name, so each of these has a constant row and a
 * one-line function that passes it to cercaDescrizione, which runs the query through Cerca_Codice.
 * The service seat and the class build their text from two columns and call Cerca_Codice directly.
 * The yes/no codes need no table.
 */
#include "prints/staff/decodifiche_servizi.h"

#include "prints/staff/decodifiche.h"
#include "prints/staff/decodifiche_lettura.h"

namespace prints::staff {

namespace {

using detail::Cerca_Codice;
using detail::Codice_Vuoto;

// One simple lookup: the table, its key column, the column to print, the guard and the name shown
// in the error message. Plain character pointers let the rows below be constexpr.
struct Tabella_Codici {
  const char* tabella;
  const char* chiave;
  const char* descrizione;
  bool guardia;  // a blank code gives "" without a query
  const char* nomeSub;
};

// The shared lookup. The name is passed apart from the row, so that a caller can add to it.
// testoNonNullo makes a null description an error inside the lambda, so Cerca_Codice reports it
// and Descr is not assigned.
void cercaDescrizione(Decodifiche& d, const Tabella_Codici& t, const QString& nomeSub, const QString& id,
                      QString& Descr) {
  if (t.guardia && Codice_Vuoto(id)) {
    Descr.clear();
    return;
  }
  Cerca_Codice(d, nomeSub, QString::fromLatin1(t.tabella), {QString::fromLatin1(t.chiave)}, {id},
               {QString::fromLatin1(t.descrizione)},
               [&Descr](const Lettura_Codice& l) { Descr = l.testoNonNullo(0); });
}

void cercaDescrizione(Decodifiche& d, const Tabella_Codici& t, const QString& id, QString& Descr) {
  // The names must be read as UTF-8, because some hold an accented letter, as in
  // "Leggi_Id_Tipo_Attività"; read as Latin-1 that letter would show as two characters. The table
  // and column names are plain ASCII, so Latin-1 is enough for them.
  cercaDescrizione(d, t, QString::fromUtf8(t.nomeSub), id, Descr);
}

// The fourth value is the guard. With false, a blank code goes to the database like any other and
// shows the message unless a row matches it.
constexpr Tabella_Codici kTipoNomina{"tb_per_tnom", "fs_tnom_id", "fs_tnom_desc", false,
                                     "Leggi_Id_Tipo_Nomina"};
constexpr Tabella_Codici kAutoritaNomina{"tb_per_autn", "fs_autn_id", "fs_autn_desc", false,
                                         "Leggi_Id_Autorità_Nomina"};
constexpr Tabella_Codici kTipoServizio{"tb_per_tpserv", "fs_tpserv_id", "fs_tpserv_desc", true,
                                       "Leggi_Id_Tipo_Servizio"};
constexpr Tabella_Codici kTipoAttivita{"tb_per_tpatt", "fs_tpatt_id", "fs_tpatt_desc", true,
                                       "Leggi_Id_Tipo_Attività"};
constexpr Tabella_Codici kTipoPosto{"tb_gra_tipigra", "fs_tipigra_id", "fs_tipigra_desc", false,
                                    "Leggi_Id_Tipo_Posto"};
constexpr Tabella_Codici kClasseConcorso{"tb_per_clcon", "fs_clcon_id", "fs_clcon_desc", false,
                                         "Leggi_Id_Classe_Concorso"};
constexpr Tabella_Codici kProfilo{"tb_gra_mans", "fs_mans_id", "fs_mans_desc", true, "Leggi_Id_Profilo"};
constexpr Tabella_Codici kQualifica{"tb_cnl_cod_liv", "fs_liv_id", "fs_liv_desc", false,
                                    "Leggi_Id_Qualifica_Retributiva"};
constexpr Tabella_Codici kEntePagante{"tb_usr_enti", "fs_enti_id", "fs_enti_desc", true,
                                      "Leggi_Id_Ente_Pagante"};
constexpr Tabella_Codici kPrevidenza{"tb_per_prev", "fs_prev_id", "fs_prev_desc", true,
                                     "Leggi_Id_Situazione_Previdenziale"};
constexpr Tabella_Codici kMateria{"tb_alu_mat", "fs_mat_id", "fs_mat_desc", true, "Leggi_Id_Materia"};

}  // namespace

void Leggi_Si_No(const QString& id, QString& Descr) {
  if (id == QLatin1String("0") || id == QLatin1String("N")) Descr = QStringLiteral("No");
  if (id == QLatin1String("1") || id == QLatin1String("S")) Descr = QStringLiteral("Si");
}

void Leggi_Id_Sede_Servizio(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  // The code is read back from the row, so it prints as the table holds it, even where the
  // database's comparison accepted another spelling. Both columns are read with testo, so a null
  // description gives the code followed by " - " and no message.
  Cerca_Codice(
      decodifiche, QStringLiteral("Leggi_Id_Sede_Servizio"), QStringLiteral("tb_usr_scuole"),
      {QStringLiteral("fs_scuole_id")}, {id},
      {QStringLiteral("fs_scuole_id"), QStringLiteral("fs_scuole_desc")},
      [&Descr](const Lettura_Codice& l) { Descr = l.testo(0) + QStringLiteral(" - ") + l.testo(1); });
}

// The functions that pass a constant row hold no logic of their own: a change to the query or to
// the handling of nulls belongs in cercaDescrizione and reaches all of them.
void Leggi_Id_Tipo_Nomina(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  cercaDescrizione(decodifiche, kTipoNomina, id, Descr);
}

void Leggi_Id_Autorita_Nomina(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  // The code is added to the name, so the message for code "7" reads "Leggi_Id_Autorità_Nomina con
  // Id 7". The other lookups in this group show the name alone.
  cercaDescrizione(decodifiche, kAutoritaNomina,
                   QString::fromUtf8(kAutoritaNomina.nomeSub) + QStringLiteral(" con Id ") + id, id, Descr);
}

void Leggi_Id_Tipo_Servizio(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  cercaDescrizione(decodifiche, kTipoServizio, id, Descr);
}

void Leggi_Id_Tipo_Attivita(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  cercaDescrizione(decodifiche, kTipoAttivita, id, Descr);
}

void Leggi_Id_Tipo_Posto(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  cercaDescrizione(decodifiche, kTipoPosto, id, Descr);
}

void Leggi_Id_Classe_Concorso(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  cercaDescrizione(decodifiche, kClasseConcorso, id, Descr);
}

void Leggi_Id_Profilo(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  cercaDescrizione(decodifiche, kProfilo, id, Descr);
}

void Leggi_Id_Qualifica_Retributiva(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  cercaDescrizione(decodifiche, kQualifica, id, Descr);
}

void Leggi_Id_Ente_Pagante(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  cercaDescrizione(decodifiche, kEntePagante, id, Descr);
}

void Leggi_Id_Situazione_Previdenziale(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  cercaDescrizione(decodifiche, kPrevidenza, id, Descr);
}

void Leggi_Id_Materia(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  cercaDescrizione(decodifiche, kMateria, id, Descr);
}

void Leggi_Id_Classe(Decodifiche& decodifiche, const QString& Id_Sc, const QString& Id_As,
                     const QString& Id_Cl, QString& Descr) {
  // A class code is looked up together with its school and school year. The key columns and the
  // values are matched by position, so both lists must keep the same order. A null section adds
  // nothing: year "3" alone gives "3".
  Cerca_Codice(
      decodifiche, QStringLiteral("Leggi_Id_Classe"), QStringLiteral("tb_alu_classi"),
      {QStringLiteral("fs_classi_sc_id"), QStringLiteral("fs_classi_as"), QStringLiteral("fs_classi_id")},
      {Id_Sc, Id_As, Id_Cl}, {QStringLiteral("fi_classi_a_cso"), QStringLiteral("fs_classi_Sez")},
      [&Descr](const Lettura_Codice& l) { Descr = l.testo(0) + l.testo(1); });
}

}  // namespace prints::staff
