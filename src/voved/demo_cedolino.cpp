#include "platform/db/connessione.h"
#include "voved/demo_aree.h"

namespace voved::demo {

namespace {

// The stream of the central-payroll area.
constexpr std::uint64_t Flusso_Cedolino = 455;

struct Capitolo_Demo {
  int anno;
  const char* capitolo;
  const char* piano;
  const char* descrizione;
  const char* stanziato;
  const char* impegnato;  // nullptr: no list saved on it yet
  const char* area;
};

}  // namespace

// The central payroll (OpzioniDemo::areeSuccessive): parameter record 1 and the funding chapters of
// the demo's financial year in both areas, with the previous year's chapter that a carry-over
// reads. No list yet.
void generaCedolino(Contesto& c) {
  if (!c.opzioni.areeSuccessive) return;
  Casuale x = c.flusso(Flusso_Cedolino);
  const int anno = c.opzioni.annoScolastico;

  // The responsible office is the province of the institute.
  QString provincia = QStringLiteral("RM");
  {
    platform::db::Recordset rs = c.connessione.query(
        QStringLiteral("SELECT fs_comuni_pr FROM tb_usr_comuni, tb_usr_user WHERE fs_comuni_id = fs_user_com_id AND "
                       "fs_user_id = ?"),
        {c.scuole.value(0)});
    if (!rs.eof() && !rs.text(QStringLiteral("fs_comuni_pr")).isEmpty()) provincia = rs.text(QStringLiteral("fs_comuni_pr"));
  }
  const QString servizio = QString(QChar(u'A' + x.intero(0, 25))) + QString::number(x.intero(100, 999));
  const auto data = [](int giorno, int mese, int a) {
    return QDate(a, mese, giorno).toString(QStringLiteral("dd/MM/yyyy"));
  };
  const QString stipendi = data(1, 1, anno - 2) + QStringLiteral("111111") + QString(14, QLatin1Char('0')) +
                           data(1, 4, anno - 1) + QStringLiteral("CO").leftJustified(10, QLatin1Char(' ')) +
                           QStringLiteral("COAP").leftJustified(10, QLatin1Char(' ')) + QString(10, QLatin1Char(' '));
  c.inserisci(QStringLiteral("tb_sti_cu_par_brondal"),
              {{QStringLiteral("fi_par_prg"), 1},
               {QStringLiteral("fs_par_cod_ente"), QStringLiteral("0022")},
               {QStringLiteral("fs_par_cod_uff_resp"), provincia},
               {QStringLiteral("fs_par_cod_uff_serv"), servizio},
               {QStringLiteral("fs_par_path_matr"), QStringLiteral("C:\\BRONDAL\\CU\\IMG\\")},
               {QStringLiteral("fs_par_path_dest"), QStringLiteral("C:\\BRONDAL\\CU\\XML\\")},
               {QStringLiteral("fs_par_nome_file_matr"), QStringLiteral("Decreto_Spesa_Cedolino_Unico.rtf")},
               {QStringLiteral("fs_par_flg_vari"), stipendi}});

  const Capitolo_Demo capitoli[] = {
      {anno, "2155", "05", "Fondo dell'istituzione scolastica", "25000", nullptr, "0"},
      {anno, "2155", "06", "Ore eccedenti per la sostituzione dei colleghi", "1500", nullptr, "0"},
      {anno, "2154", "07", "Supplenze brevi e saltuarie", "60000", nullptr, "1"},
      {anno - 1, "2155", "05", "Fondo dell'istituzione scolastica", "22000", "20750,5", "0"},
  };
  for (const Capitolo_Demo& k : capitoli) {
    const QString a = QString::number(k.anno);
    c.inserisci(QStringLiteral("tb_sti_cu_fi_tes_brondal"),
                {{QStringLiteral("fs_fi_tes_anno"), a},
                 {QStringLiteral("fs_fi_tes_capitolo"), QString::fromLatin1(k.capitolo)},
                 {QStringLiteral("fs_fi_tes_sottoconto"), QString::fromLatin1(k.piano)},
                 {QStringLiteral("fs_fi_tes_des_cap"), QString::fromUtf8(k.descrizione)},
                 {QStringLiteral("fdc_fi_tes_val_stanziato"), QString::fromLatin1(k.stanziato)},
                 {QStringLiteral("fdc_fi_tes_val_richiesto"), QVariant()},
                 {QStringLiteral("fdc_fi_tes_val_autorizzato"),
                  k.impegnato ? QVariant(QString::fromLatin1(k.impegnato)) : QVariant()},
                 {QStringLiteral("fs_fi_tes_flg1"), QString::fromLatin1(k.area)},
                 {QStringLiteral("fs_fi_tes_flg2"), QStringLiteral("0")}});
    c.inserisci(QStringLiteral("tb_sti_cu_fi_rig_brondal"),
                {{QStringLiteral("fs_fi_rig_anno"), a},
                 {QStringLiteral("fs_fi_rig_capitolo"), QString::fromLatin1(k.capitolo)},
                 {QStringLiteral("fs_fi_rig_sottoconto"), QString::fromLatin1(k.piano)},
                 {QStringLiteral("fi_fi_rig_riga"), 1},
                 {QStringLiteral("fs_fi_rig_desc"), QStringLiteral("Assegnazione esercizio ") + a},
                 {QStringLiteral("fdc_fi_rig_importo"), QString::fromLatin1(k.stanziato)},
                 {QStringLiteral("fs_fi_rig_flg1"), QString::fromLatin1(k.area)},
                 {QStringLiteral("fs_fi_rig_flg2"), QStringLiteral("0")}});
  }
}

}  // namespace voved::demo
