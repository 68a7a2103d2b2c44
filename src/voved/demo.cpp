/*
 * Builds the demo database in one transaction and reads back the generator version stored in it. A
 * Contesto passes through the area generators in a fixed order, carrying the connection, the
 * options, the main random stream and the summary. Because that stream is shared, moving a
 * generator that draws from it changes the data of those after it.
 */
#include "voved/demo.h"

#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "voved/demo_aree.h"
#include "voved/schema.h"

namespace voved {

namespace demo {

Contesto::Contesto(platform::db::Connessione& connessione, const OpzioniDemo& opzioni)
    : connessione(connessione), opzioni(opzioni), casuale(opzioni.seme) {}

// Names go into the statement as text and only the values are bound: two columns a and b give
// "(a,b) VALUES (?,?)", with the parameters in the same order.
void Contesto::inserisci(const QString& tabella, const QList<QPair<QString, QVariant>>& valori) {
  QStringList colonne;
  QStringList segnaposti;
  QVariantList parametri;
  for (const auto& [colonna, valore] : valori) {
    colonne << colonna;
    segnaposti << QStringLiteral("?");
    parametri << valore;
  }
  connessione.execute(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (") +
                          colonne.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                          segnaposti.join(QLatin1Char(',')) + QLatin1Char(')'),
                      parametri);
}

// Leaving a Null column out of the INSERT lets the table's own default apply, where inserisci
// would store Null. The list is taken by value, so the caller's stays whole.
void inserisciValorizzati(Contesto& c, const QString& tabella, QList<QPair<QString, QVariant>> valori) {
  valori.removeIf([](const QPair<QString, QVariant>& v) { return v.second.isNull(); });
  c.inserisci(tabella, valori);
}

// Gives an area its own sequence without advancing the main stream, so its draws can change
// without disturbing other areas. The sequence depends only on the seed and the area number: a
// second call with the same number repeats it from the start, and area 0 repeats the main
// stream's.
Casuale Contesto::flusso(std::uint64_t area) const {
  return Casuale(opzioni.seme ^ (area * 0xD1B54A32D192ED03ull));
}

const QString kTabellaVersione = QStringLiteral("tb_brondal_demo");

}  // namespace demo

// 15/01/2025 gives 2024, 01/09/2025 gives 2025.
int annoScolasticoDi(const QDate& giorno) {
  return giorno.month() >= 9 ? giorno.year() : giorno.year() - 1;
}

// scala, seme and vuota keep their defaults. The flags default to false, so a new one stays off in
// the program's demo until it is set here.
OpzioniDemo opzioniDemoProgramma(const QDate& giorno) {
  OpzioniDemo o;
  o.annoScolastico = annoScolasticoDi(giorno);
  o.personaleDocumenti = true;
  o.denunceMensili = true;
  o.competenzeAccessorie = true;
  o.denunceDm10 = true;
  o.corseDm10 = true;
  o.compensiAccessori = true;
  o.timbrature = true;
  o.documentiBilancio = true;
  o.cifreBilancio = true;
  o.documentiBilancioIstituto = true;
  o.documentiAlunni = true;
  o.stipendiStorici = true;
  o.rubricheTerminali = true;
  o.modelliDma = true;
  o.casiDma = true;
  o.modelli770 = true;
  o.areeSuccessive = true;
  o.rivalutazioni = true;
  o.libriTesto = true;
  o.strumentiUtilita = true;
  o.manutenzioneInventario = true;
  o.importSidi = true;
  o.scambioAlunni = true;
  o.scrutini = true;
  o.scambioPersonale = true;
  o.nomiOltreWindows1252 = true;
  o.campiDelHost = true;
  o.giornoCreazione = giorno;
  return o;
}

// An empty version table and any platform::Errore raised while reading both count as version 0;
// other exceptions reach the caller.
int versioneDatabaseDemo(platform::db::Connessione& connessione) {
  try {
    auto rs = connessione.query(QStringLiteral("SELECT fi_demo_versione FROM ") + demo::kTabellaVersione);
    return rs.eof() ? 0 : rs.value(0).toInt();
  } catch (const platform::Errore&) {
    return 0;
  }
}

RiepilogoDemo creaDatabaseDemo(platform::db::Connessione& connessione, const OpzioniDemo& opzioni) {
  demo::Contesto c(connessione, opzioni);
  connessione.beginTrans();
  try {
    // The tables must exist before the first generator inserts. generaCompletamentoHost stays
    // last, since it fills the columns that the other areas left Null.
    creaSchema(connessione);
    demo::generaUtenti(c);
    demo::generaPersonale(c);
    demo::generaContatorePersonale(c);
    demo::generaAlunni(c);
    demo::generaTipiAssenza(c);
    demo::generaCodiciPersonale(c);
    demo::generaClassi(c);
    demo::generaServizi(c);
    demo::generaAssenze(c);
    demo::generaPresenze(c);
    demo::generaBilancio(c);
    demo::generaCodiciAlunni(c);
    demo::generaFamiliari(c);
    demo::generaCurricoli(c);
    demo::generaPianiDiStudio(c);
    demo::generaDocumentiAlunni(c);
    demo::generaMagazzino(c);
    demo::generaStipendi(c);
    demo::generaInventario(c);
    demo::generaManutenzioneInventario(c);
    demo::generaDettagliStipendi(c);
    demo::generaPersonaleDocumenti(c);
    demo::generaPeriodiStipendi(c);
    demo::generaInvii(c);
    demo::generaCompetenzeAccessorie(c);
    demo::generaStipendiStorici(c);
    demo::generaAssenzePresenze(c);
    demo::generaTimbratureDemo(c);
    demo::generaDocumentiBilancio(c);
    demo::generaCifreBilancio(c);
    demo::generaBadgePresenze(c);
    demo::generaFirmaPresenze(c);
    demo::generaDocumentiBilancioIstituto(c);
    demo::generaRubricheTerminali(c);
    demo::generaModelliDma(c);
    demo::generaDenunceDm10(c);
    demo::generaCasiDma(c);
    demo::generaCorseDm10(c);
    demo::generaCollegamentiRitenute(c);
    demo::generaLiquidazioni(c);
    demo::generaRivalutazioni(c);
    demo::generaCedolino(c);
    demo::generaLibriTesto(c);
    demo::generaDisoccupazione(c);
    demo::generaDettagliTfr(c);
    demo::generaAnagraficheIban(c);
    demo::generaStrumentiUtilita(c);
    demo::generaScambioAlunni(c);
    demo::generaImportSidi(c);
    demo::generaScrutini(c);
    demo::generaScambioPersonale(c);
    demo::generaNomiOltreWindows1252(c);
    demo::generaCompletamentoHost(c);
    // Emptied only after every generator has run, so rows added by any of them go too. The counts
    // in c.riepilogo are not touched by this.
    if (opzioni.vuota)
      for (const char* tabella : {"tb_alu_alunni", "tb_alu_tut", "tb_alu_fam", "tb_alu_sit", "tb_alu_classi"})
        connessione.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella));
    // A plain CREATE TABLE fails if the table is already there, so the database must not hold an
    // earlier demo. The version is written just before the commit and shares the fate of the data.
    connessione.execute(QStringLiteral("CREATE TABLE ") + demo::kTabellaVersione +
                        QStringLiteral(" (fi_demo_versione integer NOT NULL)"));
    connessione.execute(QStringLiteral("INSERT INTO ") + demo::kTabellaVersione +
                            QStringLiteral(" (fi_demo_versione) VALUES (?)"),
                        {Versione_Generatore_Demo});
    connessione.commitTrans();
  } catch (...) {
    // Undoes the schema and rows together, then passes the same exception on.
    connessione.rollbackTrans();
    throw;
  }
  return c.riepilogo;
}

}  // namespace voved
