/*
 * Looks a school up by its id in tb_usr_user and turns the row into one piece of text, chosen by
 * the number in Nc. The search helper gets the ten columns in the order of Colonna and hands the
 * reading to a callback, so the enum and the column list have to change together. Columns read
 * with testoNonNullo are the required ones, those read through `facoltativo` may be missing, and
 * the municipality code takes a second lookup through Leggi_Id_Comune.
 */
#include "prints/students/letture_scuola.h"

#include "platform/ambiente/ambiente.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "students/letture_codici.h"

namespace prints::students {

using ::students::Leggi_Id_Comune;
using ::students::Lettura_Codice;

using platform::Ambiente;
using platform::Errore;

namespace {

// The columns of tb_usr_user, in the order of the kinds 10 to 21 that read one of them directly.
enum Colonna { Tipo, Nome, Indirizzo, Comune, Cod_Fis, Tel, Fax, Cod_Mec, Email, Sito };

}  // namespace

void Leggi_Id_Scuola_Istituto(Ambiente& ambiente, const QString& scuola, QString& Descr, int Nc) {
  const QString nomeSub = QStringLiteral("Leggi_Id_Scuola_Istituto");
  // Emptied before the search, so an unknown Nc gives "". `scuola` and `Descr` must be different
  // strings, or the key would be emptied here too.
  Descr.clear();
  ::students::detail::Cerca(
      ambiente, nomeSub, QStringLiteral("tb_usr_user"), {QStringLiteral("fs_user_id")}, {scuola},
      {QStringLiteral("fs_user_tipo"), QStringLiteral("fs_user_nome"), QStringLiteral("fs_user_indi"),
       QStringLiteral("fs_user_com_id"), QStringLiteral("fs_user_cod_fis"), QStringLiteral("fs_user_tel"),
       QStringLiteral("fs_user_fax"), QStringLiteral("fs_user_cod_mec"), QStringLiteral("fs_user_email"),
       QStringLiteral("fs_user_sito")},
      true, [&](const Lettura_Codice& l) {
        // A value that may be missing gives "" when it is.
        const auto facoltativo = [&](Colonna c) { return platform::text::valueToText(l.valore(c)); };
        switch (Nc) {
          case 10: Descr = l.testoNonNullo(Tipo); break;
          case 11: Descr = l.testoNonNullo(Nome); break;
          case 12: Descr = facoltativo(Indirizzo); break;
          case 13:
          case 14:
          // Leggi_Id_Comune numbers its kinds from 1, hence the shift: 13 becomes 1, 14 becomes 2,
          // 15 becomes 3.
          case 15: Leggi_Id_Comune(ambiente, l.testoNonNullo(Comune), Nc - 12, Descr); break;
          case 16: Descr = l.testoNonNullo(Cod_Fis); break;
          case 17: Descr = facoltativo(Tel); break;
          case 18: Descr = facoltativo(Fax); break;
          case 19: Descr = l.testoNonNullo(Cod_Mec); break;
          case 20: Descr = facoltativo(Email); break;
          case 21: Descr = facoltativo(Sito); break;
          case 99: {
            const QVariant codiceComune = l.valore(Comune);
            QString comune;
            // A null municipality code is reported but does not stop the line: `comune` stays
            // empty and the text has nothing between its second and third " - ".
            if (codiceComune.isNull())
              shell::Mostra_Errore_Sub(ambiente, nomeSub, Errore(platform::codici::UsoNonValidoNull));
            else
              Leggi_Id_Comune(ambiente, platform::text::valueToText(codiceComune), 4, comune);
            Descr = facoltativo(Tipo) + QStringLiteral(" - ") + facoltativo(Nome) + QStringLiteral(" - ") +
                    comune + QStringLiteral(" - Cod.Mec.:") + facoltativo(Cod_Mec);
            break;
          }
          default: break;
        }
      });
}

}  // namespace prints::students
